// The platform the game asks Qt for, and how a failed start is told to the user, for each
// kind of desktop: X11 alone, Wayland with and without Xwayland, a DISPLAY left behind by an X
// server that is gone, nothing at all, and the user's own QT_QPA_PLATFORM.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "desktop/display.h"

using trimorra::ui::Displays;

namespace {

// What the environment shows of one kind of display: not named; named, but nothing answers
// there (a stale DISPLAY); or named and reachable.
enum class Shown { Unset, Stale, Live };

Displays DisplaysOf(const QString& chosen, Shown x11, Shown wayland) {
    Displays displays;
    displays.chosenPlatform = chosen.toStdString();
    displays.x11Named = x11 != Shown::Unset;
    displays.x11Reachable = x11 == Shown::Live;
    displays.waylandNamed = wayland != Shown::Unset;
    displays.waylandReachable = wayland == Shown::Live;
    return displays;
}

// A display number that no X server on this machine holds: no lock file, no socket.
QByteArray UnusedDisplay() {
    for (int number = 987; number < 1100; ++number) {
        const QString n = QString::number(number);
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
            return ':' + n.toLatin1();
        }
    }
    return {};
}

// A listening Unix socket at `path`, as a Wayland compositor leaves one; -1 on failure.
int ListenAt(const QByteArray& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(fd, 1) != 0) {
        return -1;
    }
    return fd;
}

// Sets the environment variables for the life of the object, and puts back what was there.
class Environment {
public:
    Environment(std::initializer_list<std::pair<const char*, QByteArray>> values) {
        for (const auto& [name, value] : values) {
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        }
    }
    ~Environment() {
        for (const Saved& saved : saved_) {
            saved.set ? qputenv(saved.name, saved.value) : qunsetenv(saved.name);
        }
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> saved_;
};

}  // namespace

Q_DECLARE_METATYPE(Shown)

class DisplayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void platform_data();
    void platform();
    void failure_data();
    void failure();
    void staleDisplayOnAWaylandDesktopLeavesTheChoiceToQt();
};

void DisplayTest::platform_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<Shown>("x11");
    QTest::addColumn<Shown>("wayland");
    QTest::addColumn<QString>("platform");
    const Shown unset = Shown::Unset;
    const Shown stale = Shown::Stale;
    const Shown live = Shown::Live;
    // "" leaves the choice to Qt.
    QTest::newRow("X11 desktop") << "" << live << unset << "xcb";
    QTest::newRow("Wayland with Xwayland: X11 all the same") << "" << live << live << "xcb";
    QTest::newRow("Wayland without Xwayland") << "" << unset << live << "";
    QTest::newRow("stale DISPLAY on a Wayland desktop") << "" << stale << live << "";
    QTest::newRow("stale DISPLAY alone") << "" << stale << unset << "";
    QTest::newRow("no display reachable") << "" << stale << stale << "";
    QTest::newRow("no display named") << "" << unset << unset << "";
    QTest::newRow("the user's wayland wins over Xwayland") << "wayland" << live << live << "";
    QTest::newRow("the user's xcb stays") << "xcb" << live << live << "";
    QTest::newRow("the user's xcb stays beside a stale DISPLAY") << "xcb" << stale << live << "";
    QTest::newRow("the user's offscreen stays") << "offscreen" << live << unset << "";
}

void DisplayTest::platform() {
    QFETCH(QString, chosen);
    QFETCH(Shown, x11);
    QFETCH(Shown, wayland);
    QFETCH(QString, platform);
    const Displays displays = DisplaysOf(chosen, x11, wayland);
    QCOMPARE(QString::fromStdString(trimorra::ui::PlatformFor(displays)), platform);
    // A stale display is still a named one: Qt is started, and tells why it cannot connect.
    QVERIFY(trimorra::ui::DisplayNamed(displays) ==
            (!chosen.isEmpty() || x11 != Shown::Unset || wayland != Shown::Unset));
}

void DisplayTest::failure_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<Shown>("x11");
    QTest::addColumn<Shown>("wayland");
    QTest::addColumn<bool>("missingDisplay");
    const Shown unset = Shown::Unset;
    const Shown stale = Shown::Stale;
    const Shown live = Shown::Live;
    QTest::newRow("nothing reachable") << "" << stale << stale << true;
    QTest::newRow("stale DISPLAY alone") << "" << stale << unset << true;
    QTest::newRow("X11 reachable: Qt's own fault") << "" << live << unset << false;
    QTest::newRow("Wayland reachable: Qt's own fault") << "" << unset << live << false;
    QTest::newRow("stale DISPLAY, Wayland reachable: Qt's own fault")
        << "" << stale << live << false;
    QTest::newRow("xcb chosen, no X server") << "xcb" << unset << live << true;
    QTest::newRow("xcb chosen, stale DISPLAY") << "xcb" << stale << live << true;
    QTest::newRow("xcb with options, no X server") << "xcb:nomitshm" << unset << live << true;
    QTest::newRow("xcb chosen, X server there") << "xcb" << live << unset << false;
    QTest::newRow("wayland chosen, no compositor") << "wayland" << live << unset << true;
    QTest::newRow("wayland-egl chosen, no compositor") << "wayland-egl" << live << unset << true;
    QTest::newRow("wayland chosen, compositor there") << "wayland" << unset << live << false;
    QTest::newRow("unknown plugin, no display") << "nosuch" << unset << unset << false;
    QTest::newRow("unknown plugin, X11 there") << "nosuch" << live << unset << false;
}

void DisplayTest::failure() {
    QFETCH(QString, chosen);
    QFETCH(Shown, x11);
    QFETCH(Shown, wayland);
    QFETCH(bool, missingDisplay);
    const Displays displays = DisplaysOf(chosen, x11, wayland);
    QCOMPARE(trimorra::ui::FailureIsMissingDisplay(displays), missingDisplay);
}

// The whole way from the environment to the platform asked of Qt, on a Wayland desktop whose
// DISPLAY names an X server that is gone: the probe tries it and finds nothing, so the game
// leaves QT_QPA_PLATFORM unset and Qt opens it on Wayland.
void DisplayTest::staleDisplayOnAWaylandDesktopLeavesTheChoiceToQt() {
    const QByteArray stale = UnusedDisplay();
    QVERIFY2(!stale.isEmpty(), "no free display number");
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QByteArray socket =
        QFile::encodeName(QDir(runtime.path()).filePath(QStringLiteral("wayland-test")));
    const int compositor = ListenAt(socket);
    QVERIFY2(compositor >= 0, socket.constData());
    {
        const Environment environment{
            {"DISPLAY", stale}, {"WAYLAND_DISPLAY", socket}, {"QT_QPA_PLATFORM", QByteArray()}};
        const Displays displays = trimorra::ui::ProbeDisplays();
        QVERIFY(displays.x11Named);
        QVERIFY2(!displays.x11Reachable, stale.constData());
        QVERIFY(displays.waylandReachable);
        QVERIFY(trimorra::ui::DisplayNamed(displays));
        trimorra::ui::ChoosePlatform(displays);
        QVERIFY2(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"),
                 qgetenv("QT_QPA_PLATFORM").constData());
        QVERIFY(!trimorra::ui::FailureIsMissingDisplay(displays));
    }
    ::close(compositor);
}

QTEST_APPLESS_MAIN(DisplayTest)
#include "display_test.moc"
