#pragma once

#include <QWidget>

#include "widgets/twips.h"

namespace trimorra::ui {

class WindowPlace;

// The border a window's table gives it. The window manager draws both as its normal frame
// around a window that the player cannot resize.
enum class Border { FixedSingle, FixedDialog };

// How a window of the game sits on the desktop: its caption, where its client area opens on
// the screen and how big it is, its border, and whether it has a taskbar entry.
struct WindowFrame {
    const char* caption;  // UTF-8
    TwipsRect client;     // left, top: the client area's top-left corner on the screen
    Border border;
    bool taskbarEntry;
};

// Gives a top-level widget the frame: fixed client size, a close box and no minimise or
// maximise box, the ladybird icon, and the requested client position. A window of either
// border is a plain top-level window, never a dialog, so no window manager keeps it above the
// others. Returns the window's place, which the window owns, for ShowFrame.
WindowPlace& ApplyFrame(QWidget& window, const WindowFrame& frame);

// Shows a framed window without an owner and not modal, where it was when last hidden (its
// stated place the first time), kept on its screen; brings it to the front when it is shown
// already. Re-asserts the taskbar state, which some window managers drop on hiding. `place` is
// what ApplyFrame gave for the window.
void ShowFrame(WindowPlace& place, const WindowFrame& frame);

}  // namespace trimorra::ui
