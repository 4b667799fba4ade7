#pragma once

#include <array>

namespace trimorra::bench {

// Where the board window lays out its cells, in client pixels at 96 dpi: the rectangle a
// cell's X and O pictures can cover, and the point a click aims at.
struct BoardCell {
    const char* name;
    int left;
    int top;
};

inline constexpr int kMarkWidth = 104;  // the O at the cell's left, the X 8 px further right
inline constexpr int kMarkHeight = 90;
inline constexpr int kAimX = 52;  // the middle of a 105 x 97 cell area
inline constexpr int kAimY = 48;

// The order in which a run clicks the board: the centre first, then corners, then edges.
// A run takes the first cell in this order that still shows nothing.
inline constexpr std::array<BoardCell, 9> kClickOrder = {{
    {"b2", 112, 104},
    {"a1", 8, 8},
    {"c3", 216, 200},
    {"a3", 216, 8},
    {"c1", 8, 200},
    {"a2", 112, 8},
    {"c2", 112, 200},
    {"b1", 8, 104},
    {"b3", 216, 104},
}};

}  // namespace trimorra::bench
