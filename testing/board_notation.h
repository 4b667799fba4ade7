#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "board.h"
#include "turn.h"

namespace trimorra::testing {

// Boards in tests and benchmarks are written row by row, rows a, b, c separated by '/', one
// character per cell from column 1 to 3: '.' free, 'X', 'O', and '*' for a cell showing both
// marks, which play never produces. "XO./.X./..O" has X on a1 and b2, O on a2 and c3.
// A text that is not in the notation throws std::invalid_argument, naming the slip.
Board ParseBoard(std::string_view text);

// The same notation, for failure messages.
std::string BoardText(const Board& board);

// A turn in words, for failure messages: "c3 pass, O a3, computer wins a1 a2 a3".
std::string TurnText(const Turn& turn);

}  // namespace trimorra::testing

namespace trimorra {

// Lets GoogleTest print boards in that notation, and turns in words.
void PrintTo(const Board& board, std::ostream* out);
void PrintTo(const Turn& turn, std::ostream* out);
void PrintTo(const BoardLine& line, std::ostream* out);

}  // namespace trimorra
