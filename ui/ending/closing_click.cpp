/*
 * Remembers the latest mouse release on a button and judges whether a later press completes a
 * double click with it. ClosingClickWatch filters the application's events while it lives, storing
 * such releases and forgetting them at a key press; its result then answers for the press.
 */
#include "ending/closing_click.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace trimorra::ui {

bool ClosingClick::Continues(const QMouseEvent& press) const {
    if (!release_) {
        return false;
    }
    const QStyleHints* hints = QGuiApplication::styleHints();
    // Unsigned, so that a press stamped before the release, which does not happen, counts as
    // far away.
    const quint64 since_release = press.timestamp() - release_->time;
    const QPointF moved = press.globalPosition() - release_->place;
    const qreal distance = hints->mouseDoubleClickDistance();
    // The time limit is exclusive, the distance inclusive: with 400 ms and 5 pixels, a press after
    // 399 ms and 5 pixels away continues the click, one after 400 ms does not.
    return since_release < static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
           qAbs(moved.x()) <= distance && qAbs(moved.y()) <= distance;
}

ClosingClickWatch::ClosingClickWatch() {
    QCoreApplication::instance()->installEventFilter(this);
}

ClosingClickWatch::~ClosingClickWatch() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ClosingClickWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QAbstractButton*>(watched)) {
        const auto* release = static_cast<QMouseEvent*>(event);
        result_ = ClosingClick(release->timestamp(), release->globalPosition());
    } else if (event->type() == QEvent::KeyPress) {
        result_ = ClosingClick();
    }
    return false;
}

}  // namespace trimorra::ui
