#pragma once

#include <array>

namespace trimorra::bench {

// A cell of the board window in client pixels at 96 dpi: the rectangle that the cell's O and
// X pictures can cover between them, and the point a click aims at, the middle of the cell's
// area.
struct BoardCell {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    int aimX;
    int aimY;
};

// A button of the board window that opens a window, and the middle of it, where a press aims.
struct BoardButton {
    const char* name;  // as the run's report names the window it opens
    int x;
    int y;
};

}  // namespace trimorra::bench

// Written by board_places_write from the board window's layout table at build time:
//   kClickOrder  the cells in the order in which a run clicks the board: the centre first,
//                then corners, then edges; a run takes the first that still shows nothing
//   kButtons     the information and the help button
#include "board_places_table.h"
