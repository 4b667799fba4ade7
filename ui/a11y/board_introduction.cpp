#include "a11y/board_introduction.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "a11y/assistive_technology.h"
#include "a11y/spoken_words.h"

namespace trimorra::ui {

BoardIntroduction::BoardIntroduction(QWidget& window, AssistiveTechnology& technology)
    : QObject(&window), window_(window), technology_(technology) {
    window_.installEventFilter(this);
    // The focus moves between the buttons with Tab while the window is active, and the short
    // introduction must name the right one when the window comes back.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == &window_) {
            Update();
        }
    });
    Update();
}

bool BoardIntroduction::eventFilter(QObject* watched, QEvent* event) {
    // A screen reader has read the window by the time it leaves it; without one listening,
    // nobody has heard anything yet.
    if (watched == &window_ && event->type() == QEvent::WindowDeactivate && !heard_ &&
        technology_.IsListening()) {
        heard_ = true;
        Update();
    }
    return false;
}

void BoardIntroduction::Update() {
    const QWidget* focus = window_.focusWidget();
    const QString button = focus ? focus->accessibleName() : QString();
    window_.setAccessibleDescription(heard_ && !button.isEmpty()
                                         ? QString::fromUtf8(kBoardShortDescription).arg(button)
                                         : QString::fromUtf8(kBoardDescription));
}

}  // namespace trimorra::ui
