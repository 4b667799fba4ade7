#pragma once

#include "board.h"
#include "computer_player.h"
#include "outcome_checks.h"
#include "turn_record.h"

namespace trimorra {

// What one click on a cell sets going: the player's X, the checks, the computer's answer.
// No step learns whether an earlier one ended the game; after an ending the remaining steps
// run on the empty board, where they find nothing to do. Each click is one turn in the record,
// finished once its last step has run.
class TurnSequence {
public:
    TurnSequence(Board& board, OutcomeChecks& checks, ComputerPlayer& computer, TurnRecord& record)
        : board_(board), checks_(checks), computer_(computer), record_(record) {}

    // Refuses a cell that shows O, silently. A cell that already shows X is not refused: it
    // gains nothing, and the computer moves again: the player passes.
    void CellClick(Cell cell);

    void ComputerTurn();

private:
    Board& board_;
    OutcomeChecks& checks_;
    ComputerPlayer& computer_;
    TurnRecord& record_;
};

}  // namespace trimorra
