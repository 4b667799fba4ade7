#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "announcer.h"
#include "board.h"
#include "lines.h"
#include "turn.h"
#include "turn_record.h"

namespace trimorra {

// The three endings of a game, as UTF-8.
inline constexpr std::string_view kPlayerWinText = "Vous avez gagné!";
inline constexpr std::string_view kComputerWinText = "L'ordi est plus fort que vous!";
inline constexpr std::string_view kDrawText = "La Partie est nulle.";

// The text announced for each outcome, indexed by Outcome.
inline constexpr std::array<std::string_view, 3> kOutcomeTexts = {
    kPlayerWinText,
    kComputerWinText,
    kDrawText,
};

constexpr std::string_view Text(Outcome outcome) {
    return kOutcomeTexts[static_cast<std::size_t>(outcome)];
}

// The checks that end a game. A check that finds its ending announces it and, once the
// announcement returns, clears the board. None of them tells its caller: every caller goes on
// with its own steps on the board as it then is, which after an ending is the empty board. The
// ending, with its line, goes into the turn's record just before it is announced.
class OutcomeChecks {
public:
    OutcomeChecks(Board& board, Announcer& announcer, TurnRecord& record)
        : board_(board), announcer_(announcer), record_(record) {}

    // Any line of three X, lines in table order.
    void CheckPlayerWin();
    // The draw check first, then any line of three O: an O that fills the board is a draw
    // even when it also completes a line.
    void CheckComputerWin();
    // Every cell marked, whatever the lines show.
    void CheckDraw();

private:
    // Goes through every line, also after one has fired; the cleared board stops the rest.
    void CheckLines(Mark mark, Outcome outcome);
    void AnnounceAndClear(const Ending& ending);

    Board& board_;
    Announcer& announcer_;
    TurnRecord& record_;
};

}  // namespace trimorra
