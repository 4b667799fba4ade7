#include "display.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace trimorra::ui {

namespace {

bool IsSet(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

void ExitOnFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/) {
    // The platform plugin's own warnings would only repeat what the line below says.
    if (type == QtFatalMsg) {
        std::fputs("trimorra: cannot connect to the display to open the game\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

bool DisplayAvailable() {
    return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

void FailQuietlyWithoutDisplay() {
    qInstallMessageHandler(ExitOnFatal);
}

void RestoreMessageHandler() {
    qInstallMessageHandler(nullptr);
}

}  // namespace trimorra::ui
