#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace trimorra::ui {

// Makes Qt take the program onto the accessibility bus whenever there is one, from the start or
// from the moment it comes up; call before the application object is made. Qt 6.4 reads the
// bus's IsEnabled and ScreenReaderEnabled once, when the bus's launcher is first seen, and never
// again: a game started on a desktop whose launcher runs (GNOME's starts at login) with both
// false would never be found by a screen reader switched on later. The variable it honours for
// clients that set neither (QT_LINUX_ACCESSIBILITY_ALWAYS_ON) is set here; GTK applications
// are on the bus in the same way.
void JoinAnyAccessibilityBus();

// Keeps GTK off the accessibility bus: Qt's GTK 3 platform theme, which Qt loads under GNOME,
// starts GTK, whose accessibility bridge would put a second, empty application of this process
// beside the game's, where a screen reader may look first. Call before the application object.
void LeaveTheBusToQt();

// Whether a screen reader or other assistive technology is on, as the desktop's accessibility
// bus says: its IsEnabled or ScreenReaderEnabled, followed as they change, and read again when
// the bus's launcher comes up. False without a session bus or a launcher; the launcher is never
// started for it.
class AccessibilityBusStatus final : public QObject {
    Q_OBJECT

public:
    AccessibilityBusStatus();

    bool IsOn() const { return enabled_ || screen_reader_; }

private Q_SLOTS:
    void Read();
    void Take(const QVariantMap& properties);
    void Changed(const QString& interface, const QVariantMap& changed,
                 const QStringList& invalidated);

private:
    bool enabled_ = false;
    bool screen_reader_ = false;
};

}  // namespace trimorra::ui
