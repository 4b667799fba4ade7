#pragma once

#include <sys/types.h>

#include "x_watch.h"

namespace trimorra::bench {

// Clicks up to `clicks` empty cells of the board window, one after the other, and prints for
// each the time from the button press to the first drawing the window receives:
// "click CELL MS", with " ended BOX_MS" when the click opened a message box, BOX_MS being the
// time to the box's first drawing (the box is then answered with Return, so the board
// empties and the run goes on).
void RunClicks(XWatch& watch, pid_t pid, Window window, int clicks);

struct Quiet {
    double lastDrawing;  // NowMs of the window's last drawing, or of the start of the wait
    Window opened;       // the first other window of the process mapped meanwhile, or None
};

// Whether `seen` maps a window of the process other than `window` (a box, a second window).
bool MapsAnother(XWatch& watch, const Seen& seen, pid_t pid, Window window);

// Waits until the window is unmapped; ends the helper with `failure` after `timeoutMs`.
void AwaitUnmapped(XWatch& watch, Window window, double timeoutMs, const char* failure);

// Waits until the window has drawn nothing for `quietMs`. Whatever input was sent before has
// been answered by then: the stall probe runs again meanwhile.
Quiet AwaitQuiet(XWatch& watch, pid_t pid, Window window, double quietMs);

}  // namespace trimorra::bench
