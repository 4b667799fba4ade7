#pragma once

#include <string_view>

#include "announcer.h"
#include "board.h"
#include "lines.h"

namespace trimorra {

// The three endings of a game, as UTF-8.
inline constexpr std::string_view kPlayerWinText = "Vous avez gagné!";
inline constexpr std::string_view kComputerWinText = "L'ordi est plus fort que vous!";
inline constexpr std::string_view kDrawText = "La Partie est nulle.";

// The checks that end a game. A check that finds its ending announces it and, once the
// announcement returns, clears the board. None of them tells its caller: every caller goes on
// with its own steps on the board as it then is, which after an ending is the empty board.
class OutcomeChecks {
public:
    OutcomeChecks(Board& board, Announcer& announcer) : board_(board), announcer_(announcer) {}

    // Any line of three X, lines in table order.
    void CheckPlayerWin();
    // The draw check first, then any line of three O: an O that fills the board is a draw
    // even when it also completes a line.
    void CheckComputerWin();
    // Every cell marked, whatever the lines show.
    void CheckDraw();

private:
    // Goes through every line, also after one has fired; the cleared board stops the rest.
    void CheckLines(Mark mark, std::string_view text);
    void AnnounceAndClear(std::string_view text);

    Board& board_;
    Announcer& announcer_;
};

}  // namespace trimorra
