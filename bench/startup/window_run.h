#pragma once

#include <sys/types.h>

#include "x_watch.h"

namespace trimorra::bench {

// Presses the information and the help button of the board window `rounds` times each and
// prints for each press the time from the button press to the first drawing into the window
// it shows: "open BUTTON first MS" for the first press, "open BUTTON again MS" for the later
// ones. The window is closed by its close box after each opening.
void RunWindowOpenings(XWatch& watch, pid_t pid, Window window, int rounds);

}  // namespace trimorra::bench
