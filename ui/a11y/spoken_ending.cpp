#include "a11y/spoken_ending.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace trimorra::ui {

SpokenEnding::SpokenEnding(QString words) : words_(std::move(words)) {
    QCoreApplication::instance()->installEventFilter(this);
}

SpokenEnding::~SpokenEnding() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool SpokenEnding::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes before the window is mapped, so before any focus or activation.
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            Dress(*box);
        }
    }
    return false;
}

void SpokenEnding::Dress(QMessageBox& box) const {
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (ok == nullptr) {
        return;
    }
    ok->setAccessibleDescription(words_);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) {
            label->setBuddy(ok);
            // A click on the text would take the focus, and the words with it: a screen reader's
            // repeated click lands there when the game ended on the cell beneath.
            label->setFocusPolicy(Qt::NoFocus);
        }
    }
}

}  // namespace trimorra::ui
