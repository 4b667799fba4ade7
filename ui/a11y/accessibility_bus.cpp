/*
 * Decides through the environment who joins the accessibility bus, and mirrors two properties of
 * the bus's launcher into flags. The status object subscribes in its constructor, then learns the
 * values from a full read or from change signals. Both routes end in Take, which updates the flags
 * that IsOn combines.
 */
#include "a11y/accessibility_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>

namespace trimorra::ui {

namespace {

const QString kService = QStringLiteral("org.a11y.Bus");
const QString kPath = QStringLiteral("/org/a11y/bus");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

}  // namespace

void JoinAnyAccessibilityBus() {
    // A value already in the environment wins, even an empty one.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
}

void LeaveTheBusToQt() {
    // GTK reads it when it starts, which is when the theme is loaded, inside the application
    // object's making.
    qputenv("NO_AT_BRIDGE", "1");
}

AccessibilityBusStatus::AccessibilityBusStatus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus nothing is subscribed, and both flags stay false.
    if (!bus.isConnected()) {
        return;
    }
    // Subscribed before the first read, so that a change arriving between the two is not missed.
    bus.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                SLOT(Changed(QString, QVariantMap, QStringList)));
    auto* watcher =
        new QDBusServiceWatcher(kService, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &AccessibilityBusStatus::Read);
    // Asked only when it runs: a call would start the launcher.
    if (bus.interface()->isServiceRegistered(kService)) {
        Read();
    }
}

void AccessibilityBusStatus::Read() {
    QDBusMessage get =
        QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("GetAll"));
    get << kStatus;
    // The call does not block: until the reply reaches Take through the event loop, the flags keep
    // their earlier values.
    QDBusConnection::sessionBus().callWithCallback(get, this, SLOT(Take(QVariantMap)));
}

void AccessibilityBusStatus::Take(const QVariantMap& properties) {
    // The current value is the default because a change may name one property alone: with only
    // ScreenReaderEnabled = true, enabled_ stays as it was.
    enabled_ = properties.value(QStringLiteral("IsEnabled"), enabled_).toBool();
    screen_reader_ =
        properties.value(QStringLiteral("ScreenReaderEnabled"), screen_reader_).toBool();
}

void AccessibilityBusStatus::Changed(const QString& interface, const QVariantMap& changed,
                                     const QStringList& /*invalidated*/) {
    // The signal's first argument names the interface whose properties changed; other interfaces
    // on this path are ignored.
    if (interface == kStatus) {
        Take(changed);
    }
}

}  // namespace trimorra::ui
