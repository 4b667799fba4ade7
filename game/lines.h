#pragma once

#include <array>

#include "cell.h"

namespace trimorra {

// Three cells in a row, a column or a diagonal, in the order the outcome checks read them.
struct BoardLine {
    std::array<Cell, 3> cells;

    bool operator==(const BoardLine&) const = default;
};

inline constexpr std::size_t kLineCount = 8;

// The eight lines in the order in which the outcome checks test them.
inline constexpr std::array<BoardLine, kLineCount> kLineTable = {{
    {{Cell::a1, Cell::a2, Cell::a3}},  // row a
    {{Cell::b1, Cell::b2, Cell::b3}},  // row b
    {{Cell::c1, Cell::c2, Cell::c3}},  // row c
    {{Cell::a1, Cell::b1, Cell::c1}},  // column 1
    {{Cell::a2, Cell::b2, Cell::c2}},  // column 2
    {{Cell::a3, Cell::b3, Cell::c3}},  // column 3
    {{Cell::a1, Cell::b2, Cell::c3}},  // diagonal from the top left
    {{Cell::a3, Cell::b2, Cell::c1}},  // diagonal from the top right
}};

}  // namespace trimorra
