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

}  // namespace trimorra::bench

// kClickOrder, the cells in the order in which a run clicks the board: the centre first, then
// corners, then edges; a run takes the first cell in this order that still shows nothing.
// board_cells_write reads their places from the board window's layout table at build time.
#include "board_cells_table.h"
