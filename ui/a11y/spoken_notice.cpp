#include "a11y/spoken_notice.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace trimorra::ui {

Notification::Notification(QWidget& window) : QObject(&window) {}

void Notification::ShowAnew(const QString& text) {
    // A screen reader speaks a notification when it appears, so each text appears anew.
    if (shown_) {
        shown_ = false;
        NotifyAssistiveTechnology(QAccessible::ObjectHide);
    }
    // Replaced while hidden, so the show event below already finds the new text.
    text_ = text;
    NotifyAssistiveTechnology(QAccessible::NameChanged);
    shown_ = true;
    NotifyAssistiveTechnology(QAccessible::ObjectShow);
}

void Notification::NotifyAssistiveTechnology(QAccessible::Event type) {
    // Only the event depends on a listener; text_ and shown_ change regardless, so one arriving
    // later reads current values.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, type);
        QAccessible::updateAccessibility(&event);
    }
}

SpokenNotice::SpokenNotice(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("Notice"));
    for (Notification*& notification : notifications_) {
        notification = new Notification(window);
    }
    window_.installEventFilter(this);
}

void SpokenNotice::Say(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    // The ones before stay shown with their texts until their turn comes round again, so that
    // a screen reader late with their events still finds each as it appeared.
    notifications_[next_]->ShowAnew(text);
    // Runs 0 to 7 and back to 0, so the ninth text reuses the first notification.
    next_ = (next_ + 1) % notifications_.size();
    Q_EMIT said(text);
}

void SpokenNotice::SayWhenActive(const QString& text) {
    if (window_.isActiveWindow()) {
        Say(text);
    } else {
        // A later text replaces one still waiting; only the last is said.
        waiting_ = text;
    }
}

bool SpokenNotice::eventFilter(QObject* watched, QEvent* event) {
    // Said once the activation has been handled, so after the toolkit has told assistive
    // technology that the window is back.
    if (watched == &window_ && event->type() == QEvent::WindowActivate && !waiting_.isEmpty()) {
        // The exchange empties waiting_ when the queued call runs, so if two activations queue two
        // calls, the second passes an empty text and Say ignores it.
        QMetaObject::invokeMethod(
            this, [this] { Say(std::exchange(waiting_, QString())); }, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace trimorra::ui
