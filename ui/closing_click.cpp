/*
 * Tells whether a mouse press is the second half of the double click that closed a message box.
 * ClosingClickWatch filters the whole application's events and keeps the latest button release,
 * which Continues later compares with the press.
 */
#include "closing_click.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

namespace trimorra::ui {

bool ClosingClick::Continues(const QInputEvent& press) const {
    if (!release_time_) {
        return false;
    }
    // Unsigned, so that a press stamped before the release, which does not happen, counts as
    // far away.
    const quint64 since_release = press.timestamp() - *release_time_;
    // With an interval of 400 ms and a release at 1000, a press at 1300 continues the click and
    // one at 1400 does not.
    return since_release < static_cast<quint64>(QApplication::doubleClickInterval());
}

ClosingClickWatch::ClosingClickWatch() {
    QCoreApplication::instance()->installEventFilter(this);
}

ClosingClickWatch::~ClosingClickWatch() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ClosingClickWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QAbstractButton*>(watched)) {
        result_ = ClosingClick(static_cast<QMouseEvent*>(event)->timestamp());
    } else if (event->type() == QEvent::KeyPress) {
        result_ = ClosingClick();
    }
    // Lets the event go on to its receiver: the watch only looks.
    return false;
}

}  // namespace trimorra::ui
