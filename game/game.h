#pragma once

#include "announcer.h"
#include "board.h"
#include "cell.h"
#include "computer_player.h"
#include "outcome_checks.h"
#include "random_draws.h"
#include "turn_sequence.h"

namespace trimorra {

// One game session: the board and the rules that play on it. The window owns one, forwards
// every click on a cell to CellClick, and shows board() afterwards.
//
// The announcer, clock and generator must outlive the game. The pieces inside refer to each
// other, so a game is neither copied nor moved.
class Game {
public:
    Game(Announcer& announcer, Clock& clock, Generator& generator);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const Board& board() const;

    // The player's click on a cell: the entry point that a1_Click ... c3_Click call.
    void CellClick(Cell cell);

private:
    Board board_;
    OutcomeChecks checks_;
    RandomDraws draws_;
    ComputerPlayer computer_;
    TurnSequence turns_;
};

}  // namespace trimorra
