/*
 * Keeps one framed window for reuse: its button and its close box both end in hide(), whose Hide
 * event records the geometry that the next Open() starts from.
 */
#include "desktop/secondary_window.h"

#include <QCloseEvent>
#include <QPushButton>

namespace trimorra::ui {

// Keeps only a reference to `frame`, which Open() reads again, so it must outlive the window.
SecondaryWindow::SecondaryWindow(const char* name, const WindowFrame& frame) : frame_(frame) {
    setObjectName(QString::fromLatin1(name));
    place_ = &ApplyFrame(*this, frame_);
}

void SecondaryWindow::Open() {
    ShowFrame(*place_, frame_);
}

QPushButton* SecondaryWindow::AddOk() {
    auto* ok = new QPushButton(QStringLiteral("ok"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    connect(ok, &QPushButton::clicked, this, &SecondaryWindow::Command1_Click);
    return ok;
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
    if (!event->spontaneous()) {
        QWidget::closeEvent(event);
        return;
    }
    // Left accepted, the event would let Qt go on to close the window.
    event->ignore();
    hide();
}

void SecondaryWindow::Command1_Click() {
    hide();
}

}  // namespace trimorra::ui
