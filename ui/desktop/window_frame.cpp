#include "desktop/window_frame.h"

#include "desktop/gtk_shell.h"
#include "desktop/taskbar.h"
#include "desktop/window_functions.h"
#include "desktop/window_place.h"
#include "widgets/pictures.h"

namespace trimorra::ui {

namespace {

// Whatever its border, a window is a plain top-level window. Qt gives a dialog without a parent
// a WM_TRANSIENT_FOR on its hidden group leader and the type DIALOG; xfwm4, mutter and
// metacity then keep it above the board, and mutter drops its skip-taskbar state. Both have to
// be right from creation: no manager reads a later change.
constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                   Qt::MSWindowsFixedSizeDialogHint;

}  // namespace

WindowPlace& ApplyFrame(QWidget& window, const WindowFrame& frame) {
    window.setWindowFlags(kFlags);
    window.setWindowTitle(QString::fromUtf8(frame.caption));
    window.setWindowIcon(LadybirdIcon());
    // setGeometry places the client area, not the frame: the window manager adds its frame
    // around it.
    window.setGeometry(ToPixels(frame.client));
    window.setFixedSize(window.size());
    OfferMoveAndCloseOnly(window);
    return *new WindowPlace(window, window.geometry());
}

void ShowFrame(WindowPlace& place, const WindowFrame& frame) {
    QWidget& window = place.window();
    if (!window.isVisible()) {
        place.BeforeShow();
    }
    if (!frame.taskbarEntry) {
        KeepOutOfTaskbar(window);
    }
    // A minimised window counts as shown: show() alone leaves it minimised, and a manager
    // lets a minimised window neither rise nor take the focus.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    PresentToCompositor(window);
}

}  // namespace trimorra::ui
