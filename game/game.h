#pragma once

#include "announcer.h"
#include "board.h"
#include "cell.h"
#include "random_draws.h"

namespace trimorra {

// One game session: the board and the rules that play on it. The window owns one, forwards
// every click on a cell to CellClick, and shows board() afterwards.
class Game {
public:
    Game(Announcer& announcer, Clock& clock, Generator& generator);

    const Board& board() const;

    // The player's click on a cell: the entry point that a1_Click ... c3_Click call.
    void CellClick(Cell cell);
};

}  // namespace trimorra
