#pragma once

#include <QMargins>
#include <QRect>
#include <optional>

class QWindow;

namespace trimorra::ui {

// The frame that the window manager drew around the window, in the window's own pixels: how
// far the outermost window that holds it (the manager's frame, a child of the root window)
// reaches past it on each side, each side rounded up to whole pixels so that a frame narrower
// than a pixel at a high scale still counts. Empty when the manager has not framed the window
// (yet); none off X11, where only the toolkit knows, and none when the read caught the manager
// moving its frame.
//
// Some managers report no frame extents at all, and a scaled frame of one device pixel comes
// back from the toolkit as none: what stands on the screen is the one frame to go by.
std::optional<QMargins> DrawnFrame(const QWindow& window);

// Whether the X window manager says it states the frames it draws (_NET_FRAME_EXTENTS among
// what it supports); true off X11. One that does not (weston) also takes no place from a
// window it has shown once, and places a window that names an owner where it likes.
bool ManagerStatesFrames();

// The frame between a client and the outermost window that holds it, both in device pixels on
// the root, in the window's own pixels at `scale`, each side rounded up. None when the client
// does not lie inside: the two are read by separate requests, and a manager that moves or
// resizes its frame in between leaves a pair that is no frame at all.
std::optional<QMargins> FrameAround(QRect client, QRect outer, double scale);

}  // namespace trimorra::ui
