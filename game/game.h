#pragma once

#include "announcer.h"
#include "board.h"
#include "cell.h"
#include "computer_player.h"
#include "outcome_checks.h"
#include "random_draws.h"
#include "turn_listener.h"
#include "turn_record.h"
#include "turn_sequence.h"

namespace trimorra {

// One game session: the board and the rules that play on it, the one place where they are
// put together. The window owns one, forwards every click on a cell to CellClick, and shows
// board() afterwards; the listener hears what each click came to.
//
// The announcer, listener, clock and generator must outlive the game. The pieces inside refer
// to each other, so a game is neither copied nor moved.
class Game {
public:
    Game(Announcer& announcer, TurnListener& listener, Clock& clock, Generator& generator,
         const Board& start = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const Board& board() const { return board_; }

    // The player's click on a cell: the entry point that a1_Click ... c3_Click call.
    void CellClick(Cell cell) { turns_.CellClick(cell); }

    // For the tests, the exploration and the benchmark, which play from boards written by
    // hand and drive the steps one at a time; the window never calls them.
    void StartFrom(const Board& board) { board_ = board; }
    ComputerPlayer& computer() { return computer_; }
    const ComputerPlayer& computer() const { return computer_; }
    TurnSequence& turns() { return turns_; }

private:
    Board board_;
    TurnRecord record_;
    OutcomeChecks checks_;
    RandomDraws draws_;
    ComputerPlayer computer_;
    TurnSequence turns_;
};

}  // namespace trimorra
