/*
 * Runs one click in order, testing the win before the draw, so a ninth X completing a line wins.
 */
#include "turn_sequence.h"

namespace trimorra {

void TurnSequence::CellClick(Cell cell) {
    if (board_.Shows(cell, Mark::O)) {
        return;
    }
    board_.ShowMark(cell, Mark::X);
    checks_.CheckPlayerWin();
    ComputerTurn();
}

void TurnSequence::ComputerTurn() {
    checks_.CheckDraw();
    computer_.PlayComputerMove();
}

}  // namespace trimorra
