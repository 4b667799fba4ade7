#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "board.h"
#include "cell.h"

namespace trimorra::testing {

// A click that broke one of the game's promises: the board it was made on, the cell, and what
// went wrong.
struct ExplorationFault {
    Board before;
    Cell cell;
    std::string_view what;
};

struct ExplorationReport {
    // Distinct boards on which the game waits for the player, the empty board included.
    std::size_t waiting_boards = 0;
    // Distinct (waiting board, cell, next waiting board) steps.
    std::size_t transitions = 0;
    // Clicks played: one per waiting board, cell and sequence of draws.
    std::size_t clicks = 0;
    std::vector<ExplorationFault> faults;
};

// Plays, from the empty board, every click on every cell with every outcome of every random
// pick, until no new waiting board turns up, and checks each click and each waiting board:
// - a waiting board shows no cell with both marks, no line of three X or three O, a free cell;
// - a click on an O changes nothing, announces nothing and does not reseed;
// - any other click reseeds exactly once and announces at most once, one of the three texts,
//   after which the board is empty;
// - the computer shows exactly one O, on a cell free after the X, or nothing when its board has
//   no X; its edge reply never meets a board without a free candidate;
// - the turn told is what the boards show: the cell, move, pass or refusal, the cell that gained
//   an O, and the ending announced with its first line of three, told before its announcement.
// Stops recording faults after the first hundred.
ExplorationReport ExploreReachableBoards();

}  // namespace trimorra::testing
