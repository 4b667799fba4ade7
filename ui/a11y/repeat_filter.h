#pragma once

#include <QPoint>
#include <QRect>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "a11y/assistive_technology.h"
#include "cell.h"

namespace trimorra::ui {

// One command of a screen reader's user plays once, and every other activation is a move of its
// own: a player's pass on the X just played and two quick clicks play, at any interval, whatever
// assistive technology is listening.
//
// Orca's click command (Orca 43) reaches a cell up to three times, and its repeats are told by
// what they are, not by when they come. It clicks, through the accessibility registry, one pixel
// left of the centre of the cell's extents, (x + w/2 - 1, y + h/2) truncated, and reads the
// pointer at once; when the window system has not moved it yet it takes the click for failed,
// clicks again at the exact centre (x + w/2, y + h/2), and when that one looks failed too, runs
// the cell's press action. The first click always lands. One command is therefore the first click,
// the retry after it and the press, each once, on one cell with no other activation between:
// the first of them to arrive plays, the others do nothing. The retry comes about 2 ms after the
// click; when the registry stalls (libatspi waits up to 800 ms for a key listener) the three come
// spread over up to 1.61 s. kRepeatBound, nearly twice that, keeps a repeat from being taken for
// one much later. The registry hands its clicks to the X server after it has answered, so the
// press, which comes straight to the program, can overtake them: measured, the clicks then
// follow it within 0.3 ms; a press is followed by its command's clicks within kOvertakeBound.
// After an overtaking press the window system may hand over the retry alone, the first click
// never reaching the cell (seen in one raced command in five on a refused cell): the retry is
// then the command's too.
//
// What it costs: a mouse player loses a click only when it lands on exactly the centre's pixel
// within kRepeatBound of a click on exactly the pixel left of it, on the same cell, nothing
// between: one ordered pair of the cell's 105 x 97 points at scale 1 (of 210 x 194 at scale 2). An
// Orca user's deliberate second command on a cell plays: its first click comes again. What an
// assistive technology's own press of a cell costs: a press within kRepeatBound after a click on
// exactly the first point, or such a click within kOvertakeBound after the press, does nothing. An
// ending starts afresh (Forget): the next game opens on any cell.
class RepeatFilter {
public:
    static constexpr std::chrono::milliseconds kRepeatBound{3000};
    static constexpr std::chrono::milliseconds kOvertakeBound{100};

    explicit RepeatFilter(AssistiveTechnology& technology) : technology_(technology) {}

    // Whether a pointer click on `cell` is a move of its own. `point` is where it landed and
    // `extents` the cell's extents as assistive technology has them, both in screen pixels.
    bool AdmitsClick(Cell cell, QPoint point, const QRect& extents);
    // Whether the accessible press action on `cell` is a move of its own.
    bool AdmitsPress(Cell cell);

    // After an ending, or any other input: no activation before it is repeated.
    void Forget() { command_.reset(); }

    // Where Orca's click command clicks first, and where it clicks again, on these extents.
    static QPoint FirstClickPoint(const QRect& extents);
    static QPoint RetryPoint(const QRect& extents);

private:
    // The parts of one command of Orca's.
    enum class Part : std::uint8_t { FirstClick, Retry, Press, Count };

    // The command under way: its cell, when its first part came and which parts have come.
    struct Command {
        Cell cell;
        std::chrono::milliseconds at;
        std::array<bool, static_cast<std::size_t>(Part::Count)> came;
    };

    // Whether `part` on `cell` is one of the command's, then; otherwise it plays and, if it can
    // start one, starts a command.
    bool Admits(Cell cell, std::optional<Part> part);

    AssistiveTechnology& technology_;
    std::optional<Command> command_;
};

}  // namespace trimorra::ui
