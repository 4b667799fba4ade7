#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "board.h"

namespace trimorra::testing {

// Boards in tests and benchmarks are written row by row, rows a, b, c separated by '/', one
// character per cell from column 1 to 3: '.' free, 'X', 'O', and '*' for a cell showing both
// marks, which play never produces. "XO./.X./..O" has X on a1 and b2, O on a2 and c3.
// A text that is not in the notation throws std::invalid_argument, naming the slip.
Board ParseBoard(std::string_view text);

// The same notation, for failure messages.
std::string BoardText(const Board& board);

}  // namespace trimorra::testing

namespace trimorra {

// Lets GoogleTest print boards in that notation.
void PrintTo(const Board& board, std::ostream* out);

}  // namespace trimorra
