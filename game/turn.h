#pragma once

#include <cstdint>
#include <optional>

#include "cell.h"
#include "lines.h"

namespace trimorra {

// The three endings of a game.
enum class Outcome : std::uint8_t { PlayerWin, ComputerWin, Draw };

// How a game ended: the outcome and, for a win or a loss, the line of three that was announced
// (the first complete one in the order the outcome checks read them). A draw has no line, even
// when the O that filled the board completed one.
struct Ending {
    Outcome outcome;
    std::optional<BoardLine> line;

    bool operator==(const Ending&) const = default;
};

// What the player's click on a cell was.
enum class Play : std::uint8_t {
    Move,     // an X on a cell that showed nothing
    Pass,     // a click on the player's own X: no mark, and the computer moves again
    Refusal,  // a click on the computer's O: nothing at all happens
};

// What one click on a cell came to: the cell, what kind of play it was, the cell of the
// computer's O when it showed one, and the ending when one was announced.
struct Turn {
    Cell cell;
    Play play;
    std::optional<Cell> answer;
    std::optional<Ending> ending;

    bool operator==(const Turn&) const = default;
};

}  // namespace trimorra
