/*
 * Handles a click from record to finish; the play is classified before the X is shown, since
 * afterwards a move would look like a pass.
 */
#include "turn_sequence.h"

namespace trimorra {

void TurnSequence::CellClick(Cell cell) {
    if (board_.Shows(cell, Mark::O)) {
        record_.Begin(cell, Play::Refusal);
        record_.Finish();
        return;
    }
    record_.Begin(cell, board_.Shows(cell, Mark::X) ? Play::Pass : Play::Move);
    board_.ShowMark(cell, Mark::X);
    checks_.CheckPlayerWin();
    ComputerTurn();
    record_.Finish();
}

void TurnSequence::ComputerTurn() {
    checks_.CheckDraw();
    computer_.PlayComputerMove();
}

}  // namespace trimorra
