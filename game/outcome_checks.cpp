/*
 * Tests the shared board for each ending and routes every hit through one announce-then-clear
 * step.
 */
#include "outcome_checks.h"

namespace trimorra {

void OutcomeChecks::CheckPlayerWin() {
    CheckLines(Mark::X, kPlayerWinText);
}

void OutcomeChecks::CheckComputerWin() {
    CheckDraw();
    CheckLines(Mark::O, kComputerWinText);
}

void OutcomeChecks::CheckDraw() {
    if (board_.IsFull()) {
        AnnounceAndClear(kDrawText);
    }
}

void OutcomeChecks::CheckLines(Mark mark, std::string_view text) {
    for (const BoardLine& line : kLineTable) {
        if (board_.LineComplete(line, mark)) {
            AnnounceAndClear(text);
        }
    }
}

void OutcomeChecks::AnnounceAndClear(std::string_view text) {
    // The announcement comes before the clear so that an announcer can still read the final board.
    announcer_.Announce(text);
    board_.ClearBoard();
}

}  // namespace trimorra
