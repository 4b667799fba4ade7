#include "a11y/accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>

#include "a11y/screen_pixels.h"
#include "a11y/screen_pixels_interface.h"
#include "a11y/spoken_notice.h"

namespace trimorra::ui {

namespace {

// A notification as assistive technology sees it: its text, shown or not.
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

// A window as assistive technology sees it: its widgets, then its notifications, in the screen's
// pixels.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QRect rect() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<Notification*> Notifications() const;
};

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

// Qt's factory takes a plain function: the elements' maker waits here.
ElementInterfaces installed_elements = nullptr;

// A window built on QWidget through the program's own classes alone, as the program's three
// windows are. Qt gives such a widget the role of a client area, which AT-SPI shows as a
// filler, not as a frame whose caption a screen reader reads out. Dialogs, message boxes and
// tooltips keep Qt's own interfaces.
bool IsPlainWindow(const QObject& object) {
    const auto* widget = qobject_cast<const QWidget*>(&object);
    if (widget == nullptr || !widget->isWindow()) {
        return false;
    }
    const QMetaObject* base = object.metaObject();
    while (base != nullptr &&
           QLatin1String(base->className()).startsWith(QLatin1String("trimorra::"))) {
        base = base->superClass();
    }
    return base == &QWidget::staticMetaObject;
}

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (QAccessibleInterface* element = installed_elements(object)) {
        return element;
    }
    if (auto* notification = qobject_cast<Notification*>(object)) {
        return new NotificationInterface(notification);
    }
    if (IsPlainWindow(*object)) {
        return new WindowAccessible(static_cast<QWidget*>(object));
    }
    if (object->isWidgetType()) {
        return InScreenPixels(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility(ElementInterfaces elements) {
    if (installed_elements == nullptr) {
        installed_elements = elements;
        QAccessible::installFactory(&Factory);
    }
}

}  // namespace trimorra::ui
