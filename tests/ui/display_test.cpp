// The platform the game asks Qt for, and how a failed start is told to the user, for each
// kind of desktop: X11 alone, Wayland with and without Xwayland, nothing at all, and the
// user's own QT_QPA_PLATFORM.

#include <QTest>

#include "display.h"

using trimorra::ui::Displays;

namespace {

// A desktop where each display named is also reachable.
Displays DisplaysOf(const QString& chosen, bool x11, bool wayland) {
    // The same flag sets both named and reachable, so the rows below vary only which displays
    // exist and what the user chose.
    Displays displays;
    displays.chosenPlatform = chosen.toStdString();
    displays.x11Named = x11;
    displays.x11Reachable = x11;
    displays.waylandNamed = wayland;
    displays.waylandReachable = wayland;
    return displays;
}

}  // namespace

// Qt Test runs platform() and failure() once for each row of the matching _data function, and
// QFETCH finds a column by its name and type. A renamed column therefore has to change in both
// places.
class DisplayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void platform_data();
    void platform();
    void failure_data();
    void failure();
};

void DisplayTest::platform_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("x11");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<QString>("platform");
    // "" leaves the choice to Qt.
    QTest::newRow("X11 desktop") << "" << true << false << "xcb";
    QTest::newRow("Wayland with Xwayland: X11 all the same") << "" << true << true << "xcb";
    QTest::newRow("Wayland without Xwayland") << "" << false << true << "";
    QTest::newRow("no display reachable") << "" << false << false << "";
    // From here on the user has chosen, and the expected answer is empty each time, even for
    // "xcb", which would have been picked anyway.
    QTest::newRow("the user's wayland wins over Xwayland") << "wayland" << true << true << "";
    QTest::newRow("the user's xcb stays") << "xcb" << true << true << "";
    QTest::newRow("the user's offscreen stays") << "offscreen" << true << false << "";
}

void DisplayTest::platform() {
    QFETCH(QString, chosen);
    QFETCH(bool, x11);
    QFETCH(bool, wayland);
    QFETCH(QString, platform);
    const Displays displays = DisplaysOf(chosen, x11, wayland);
    QCOMPARE(QString::fromStdString(trimorra::ui::PlatformFor(displays)), platform);
    // The expected value is worked out from the row instead of having a column: a choice by the
    // user counts as a named display too. Only "no display reachable" expects false.
    QVERIFY(trimorra::ui::DisplayNamed(displays) == (!chosen.isEmpty() || x11 || wayland));
}

// With no choice, one reachable display of either kind is enough to rule out a missing display.
// With a choice, only the display of that platform counts: "wayland" with X11 alone still gives
// true.
void DisplayTest::failure_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("x11");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("missingDisplay");
    QTest::newRow("nothing reachable") << "" << false << false << true;
    QTest::newRow("X11 reachable: Qt's own fault") << "" << true << false << false;
    QTest::newRow("Wayland reachable: Qt's own fault") << "" << false << true << false;
    QTest::newRow("xcb chosen, no X server") << "xcb" << false << true << true;
    // What follows the colon is options for the plugin, so the platform has to be recognised by
    // the part before it.
    QTest::newRow("xcb with options, no X server") << "xcb:nomitshm" << false << true << true;
    QTest::newRow("xcb chosen, X server there") << "xcb" << true << false << false;
    QTest::newRow("wayland chosen, no compositor") << "wayland" << true << false << true;
    QTest::newRow("wayland-egl chosen, no compositor") << "wayland-egl" << true << false << true;
    QTest::newRow("wayland chosen, compositor there") << "wayland" << false << true << false;
    // An unknown plugin name is a fault of its own: the answer is false even with nothing
    // reachable, where an empty choice gives true.
    QTest::newRow("unknown plugin, no display") << "nosuch" << false << false << false;
    QTest::newRow("unknown plugin, X11 there") << "nosuch" << true << false << false;
}

void DisplayTest::failure() {
    QFETCH(QString, chosen);
    QFETCH(bool, x11);
    QFETCH(bool, wayland);
    QFETCH(bool, missingDisplay);
    const Displays displays = DisplaysOf(chosen, x11, wayland);
    QCOMPARE(trimorra::ui::FailureIsMissingDisplay(displays), missingDisplay);
}

// No application object is created, so the test itself needs no display to run.
QTEST_APPLESS_MAIN(DisplayTest)
#include "display_test.moc"
