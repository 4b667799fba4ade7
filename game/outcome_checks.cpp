/*
 * Detects a full board or a completed line and ends the game through AnnounceAndClear, the single
 * place that records, announces and clears.
 */
#include "outcome_checks.h"

namespace trimorra {

void OutcomeChecks::CheckPlayerWin() {
    CheckLines(Mark::X, Outcome::PlayerWin);
}

void OutcomeChecks::CheckComputerWin() {
    // If the ninth mark is an O completing row c, this announces the draw and clears the board, so
    // CheckLines finds nothing.
    CheckDraw();
    CheckLines(Mark::O, Outcome::ComputerWin);
}

void OutcomeChecks::CheckDraw() {
    if (board_.IsFull()) {
        AnnounceAndClear(Ending{Outcome::Draw, std::nullopt});
    }
}

void OutcomeChecks::CheckLines(Mark mark, Outcome outcome) {
    for (const BoardLine& line : kLineTable) {
        if (board_.LineComplete(line, mark)) {
            AnnounceAndClear(Ending{outcome, line});
        }
    }
}

void OutcomeChecks::AnnounceAndClear(const Ending& ending) {
    record_.End(ending);
    announcer_.Announce(Text(ending.outcome));
    board_.ClearBoard();
}

}  // namespace trimorra
