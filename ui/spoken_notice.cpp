/*
 * Gives a window spoken notices that have no widget of their own but appear to assistive
 * technology as children of the window. Say stores the text and sends the events, and the
 * notification interface reads text and visibility back from the notice when asked.
 * WindowAccessible lists notices after the widget children; its count, child and index lookups
 * must keep to that same order.
 */
#include "spoken_notice.h"

#include <QWidget>

namespace trimorra::ui {

namespace {

class NotificationInterface final : public QAccessibleObject {
public:
    explicit NotificationInterface(SpokenNotice* notice) : QAccessibleObject(notice) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Notice().text() : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !Notice().IsShown();
        return state;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

private:
    // The cast holds because the constructor takes nothing but a SpokenNotice.
    const SpokenNotice& Notice() const { return *static_cast<const SpokenNotice*>(object()); }
};

}  // namespace

SpokenNotice::SpokenNotice(QWidget& window) : QObject(&window) {
    setObjectName(QStringLiteral("Notice"));
}

void SpokenNotice::Say(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    // A screen reader speaks a notification when it appears, so each text appears anew.
    if (shown_) {
        // The flag changes before the event goes out, so a client that asks for the state on
        // hearing it gets the new one.
        shown_ = false;
        Tell(QAccessible::ObjectHide);
    }
    text_ = text;
    Tell(QAccessible::NameChanged);
    shown_ = true;
    Tell(QAccessible::ObjectShow);
    Q_EMIT said(text_);
}

void SpokenNotice::Tell(QAccessible::Event type) {
    // With accessibility inactive no event goes out, but Say still updates the notice and emits
    // its signal.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, type);
        QAccessible::updateAccessibility(&event);
    }
}

WindowAccessible::WindowAccessible(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

int WindowAccessible::childCount() const {
    return QAccessibleWidget::childCount() + static_cast<int>(Notices().size());
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) {
        return QAccessibleWidget::child(index);
    }
    // With five widget children and one notice, index 5 gives the notice and index 6 gives null.
    const QList<SpokenNotice*> notices = Notices();
    return index - widgets < notices.size()
               ? QAccessible::queryAccessibleInterface(notices[index - widgets])
               : nullptr;
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    // An object of another type casts to null, which is not in the list, so the base class answers
    // for it.
    const auto notice = Notices().indexOf(qobject_cast<SpokenNotice*>(child->object()));
    return notice >= 0 ? QAccessibleWidget::childCount() + static_cast<int>(notice)
                       : QAccessibleWidget::indexOfChild(child);
}

QList<SpokenNotice*> WindowAccessible::Notices() const {
    return widget()->findChildren<SpokenNotice*>(Qt::FindDirectChildrenOnly);
}

QAccessibleInterface* NoticeAccessible(SpokenNotice* notice) {
    return new NotificationInterface(notice);
}

}  // namespace trimorra::ui
