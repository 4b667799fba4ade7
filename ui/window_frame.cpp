/*
 * Gives a window its flags, title, icon, place and fixed size from a WindowFrame, then shows it in
 * front. ApplyFrame belongs before ShowFrame, since setWindowFlags hides a window that is already
 * visible.
 */
#include "window_frame.h"

#include "pictures.h"
#include "taskbar.h"

namespace trimorra::ui {

namespace {

Qt::WindowFlags FlagsFor(Border border) {
    const Qt::WindowFlags common = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                   Qt::MSWindowsFixedSizeDialogHint;
    return (border == Border::FixedDialog ? Qt::Dialog : Qt::Window) | common;
}

}  // namespace

void ApplyFrame(QWidget& window, const WindowFrame& frame) {
    window.setWindowFlags(FlagsFor(frame.border));
    window.setWindowTitle(QString::fromUtf8(frame.caption));
    window.setWindowIcon(LadybirdIcon());
    // setGeometry places the client area, not the frame: the window manager adds its frame
    // around it.
    window.setGeometry(ToPixels(frame.client));
    // Reads back the size setGeometry has just given, so it must follow that call; minimum and
    // maximum both become that size.
    window.setFixedSize(window.size());
}

void ShowFrame(QWidget& window, const WindowFrame& frame) {
    if (!frame.taskbarEntry) {
        KeepOutOfTaskbar(window);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace trimorra::ui
