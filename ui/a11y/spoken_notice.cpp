#include "a11y/spoken_notice.h"

#include "a11y/screen_pixels.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace trimorra::ui {

namespace {

class NotificationInterface final : public QAccessibleObject {
public:
    explicit NotificationInterface(Notification* notification) : QAccessibleObject(notification) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Of().text() : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !Of().IsShown();
        return state;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

private:
    const Notification& Of() const { return *static_cast<const Notification*>(object()); }
};

}  // namespace

Notification::Notification(QWidget& window) : QObject(&window) {}

void Notification::ShowAnew(const QString& text) {
    // A screen reader speaks a notification when it appears, so each text appears anew.
    if (shown_) {
        shown_ = false;
        NotifyAssistiveTechnology(QAccessible::ObjectHide);
    }
    text_ = text;
    NotifyAssistiveTechnology(QAccessible::NameChanged);
    shown_ = true;
    NotifyAssistiveTechnology(QAccessible::ObjectShow);
}

void Notification::NotifyAssistiveTechnology(QAccessible::Event type) {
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
    next_ = (next_ + 1) % notifications_.size();
    Q_EMIT said(text);
}

void SpokenNotice::SayWhenActive(const QString& text) {
    if (window_.isActiveWindow()) {
        Say(text);
    } else {
        waiting_ = text;
    }
}

bool SpokenNotice::eventFilter(QObject* watched, QEvent* event) {
    // Said once the activation has been handled, so after the toolkit has told assistive
    // technology that the window is back.
    if (watched == &window_ && event->type() == QEvent::WindowActivate && !waiting_.isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this] { Say(std::exchange(waiting_, QString())); }, Qt::QueuedConnection);
    }
    return false;
}

WindowAccessible::WindowAccessible(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

QRect WindowAccessible::rect() const {
    return widget()->isVisible() ? ScreenRect(*widget()) : QRect();
}

int WindowAccessible::childCount() const {
    return QAccessibleWidget::childCount() + static_cast<int>(Notifications().size());
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) {
        return QAccessibleWidget::child(index);
    }
    const QList<Notification*> notifications = Notifications();
    return index - widgets < notifications.size()
               ? QAccessible::queryAccessibleInterface(notifications[index - widgets])
               : nullptr;
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    const auto index = Notifications().indexOf(qobject_cast<Notification*>(child->object()));
    return index >= 0 ? QAccessibleWidget::childCount() + static_cast<int>(index)
                      : QAccessibleWidget::indexOfChild(child);
}

QList<Notification*> WindowAccessible::Notifications() const {
    return widget()->findChildren<Notification*>(Qt::FindDirectChildrenOnly);
}

QAccessibleInterface* NotificationAccessible(Notification* notification) {
    return new NotificationInterface(notification);
}

}  // namespace trimorra::ui
