/*
 * Checks that a display is named, sets up the platform, failure handler and accessibility bus,
 * then runs the shell in Qt's event loop. The setup precedes QApplication because its constructor
 * loads the platform plugin and connects to the display.
 */
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "a11y/accessibility.h"
#include "a11y/accessibility_bus.h"
#include "board/cell_accessible.h"
#include "desktop/display.h"
#include "shell.h"

int main(int argc, char* argv[]) {
    const trimorra::ui::Displays displays = trimorra::ui::ProbeDisplays();
    if (!trimorra::ui::DisplayNamed(displays)) {
        std::fputs(
            "trimorra: no display to open the game on (DISPLAY and WAYLAND_DISPLAY are unset)\n",
            stderr);
        return EXIT_FAILURE;
    }
    trimorra::ui::ChoosePlatform(displays);
    trimorra::ui::InstallStartFailureHandler(displays);
    trimorra::ui::JoinAnyAccessibilityBus();
    trimorra::ui::LeaveTheBusToQt();
    QApplication app(argc, argv);
    trimorra::ui::RestoreMessageHandler();
    QApplication::setApplicationName(QStringLiteral("Trimorra"));
    QApplication::setApplicationVersion(QStringLiteral(TRIMORRA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(TRIMORRA_APP_ID));

    trimorra::ui::InstallAccessibility(&trimorra::ui::BoardElementAccessible);

    // Declared after app, so it is destroyed first, while the QApplication still exists.
    trimorra::ui::Shell shell;
    shell.Start();
    return QApplication::exec();
}
