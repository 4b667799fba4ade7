/*
 * Finds out which X11 or Wayland display answers, steers Qt to X11 where that works, and decides
 * what is printed when Qt cannot start. ProbeDisplays fills the Displays that the other functions
 * judge by. It has to run before ChoosePlatform, which writes the same QT_QPA_PLATFORM variable
 * that the probe reads as the user's choice.
 */
#include "desktop/display.h"

#include <sys/stat.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace trimorra::ui {

namespace {

bool IsSet(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

bool X11Reachable() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns a connection object even when it fails, and that object has to be
    // released too.
    xcb_disconnect(connection);
    return reachable;
}

// WAYLAND_DISPLAY is a socket name under XDG_RUNTIME_DIR, or an absolute path.
bool WaylandReachable() {
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (!path.startsWith('/')) {
        // For example, "wayland-0" under "/run/user/1000" becomes "/run/user/1000/wayland-0".
        path = qgetenv("XDG_RUNTIME_DIR") + '/' + path;
    }
    struct stat info = {};
    return ::stat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// "xcb:option=value" names xcb; "wayland-egl" is a Wayland plugin too.
bool NamesX11(std::string_view platform) {
    // Without a colon, find returns npos and substr keeps the whole text, so plain "xcb" matches
    // as well.
    return platform.substr(0, platform.find(':')) == "xcb";
}

bool NamesWayland(std::string_view platform) {
    return platform.starts_with("wayland");
}

// Kept at file scope because Qt's message handler is a plain function with no argument for data of
// our own.
Displays startDisplays;
// What Qt said while starting; shown only if the start fails for a reason of its own.
std::vector<QString> startMessages;

void ExitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    startMessages.push_back(qFormatLogMessage(type, context, text));
    if (type != QtFatalMsg) {
        return;
    }
    if (FailureIsMissingDisplay(startDisplays)) {
        // The platform plugin's own warnings would only repeat what this line says.
        std::fputs("trimorra: cannot connect to the display to open the game\n", stderr);
    } else {
        for (const QString& message : startMessages) {
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        }
    }
    // Ends the process here, because Qt aborts once the handler returns from a fatal message. No
    // destructors or exit handlers run.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

Displays ProbeDisplays() {
    Displays displays;
    displays.chosenPlatform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    displays.x11Named = IsSet("DISPLAY");
    // An unset DISPLAY skips the connection attempt, so reachable implies named; the Wayland pair
    // below works the same way.
    displays.x11Reachable = displays.x11Named && X11Reachable();
    displays.waylandNamed = IsSet("WAYLAND_DISPLAY");
    displays.waylandReachable = displays.waylandNamed && WaylandReachable();
    return displays;
}

bool DisplayNamed(const Displays& displays) {
    return !displays.chosenPlatform.empty() || displays.x11Named || displays.waylandNamed;
}

std::string PlatformFor(const Displays& displays) {
    if (displays.chosenPlatform.empty() && displays.x11Reachable) {
        return "xcb";
    }
    return {};
}

// With no platform chosen, both displays must be out of reach. A chosen "xcb" looks at X11 alone,
// even if Wayland answers, and "offscreen" always gives false, so Qt's own messages are printed.
bool FailureIsMissingDisplay(const Displays& displays) {
    const std::string_view chosen = displays.chosenPlatform;
    if (chosen.empty()) {
        return !displays.x11Reachable && !displays.waylandReachable;
    }
    return (NamesX11(chosen) && !displays.x11Reachable) ||
           (NamesWayland(chosen) && !displays.waylandReachable);
}

void ChoosePlatform(const Displays& displays) {
    const std::string platform = PlatformFor(displays);
    if (!platform.empty()) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    }
}

void InstallStartFailureHandler(const Displays& displays) {
    // Stored before the handler is installed, since a fatal message may arrive at any time after
    // that.
    startDisplays = displays;
    qInstallMessageHandler(ExitOnFatal);
}

void RestoreMessageHandler() {
    // A null handler brings back Qt's default one.
    qInstallMessageHandler(nullptr);
    startMessages.clear();
}

}  // namespace trimorra::ui
