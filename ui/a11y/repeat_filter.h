#pragma once

#include <chrono>
#include <optional>

#include "a11y/assistive_technology.h"
#include "cell.h"

namespace trimorra::ui {

// One command of a screen reader's user must play once, but a screen reader can deliver it more
// than once. Orca's click command clicks at the point under review and reads the pointer at
// once; when it reads it before the window system has moved it, it clicks again at the
// element's centre and then runs the element's press action: one command, up to three
// activations of one cell. They come a few milliseconds apart, or seconds apart when the key's
// release reaches the accessibility registry while Orca is at work: the registry then waits on
// Orca, up to 3 s for each of its key listeners, before it carries out Orca's next click. Played,
// the repeats are passes that hand the computer the game.
//
// The rule: while assistive technology is listening, an activation of the cell activated last,
// within kRepeatWindow of the activation that acted, is that command again and does nothing.
// With no assistive technology nothing is held back: a sighted player's two clicks are two
// moves. An ending starts afresh: the repeats of the command that ended a game reach the board
// while its box is up, where clicks and presses do nothing, and the player closes the box only
// once Orca has spoken it, after the command. What it costs a screen reader's user: a second
// command on the same cell within the window (a pass on the X just played, a retry on a refused
// O) does nothing and says nothing; the same command after it plays.
class RepeatFilter {
public:
    // Two of the registry's 3 s waits, and time to spare on a loaded machine.
    static constexpr std::chrono::milliseconds kRepeatWindow{8000};

    explicit RepeatFilter(AssistiveTechnology& technology) : technology_(technology) {}

    // Whether an activation of `cell` is a command of its own; one that acts opens a window.
    bool Admits(Cell cell);

    // After an ending: the next activation is a command of its own, whichever cell it names.
    void Forget() { acted_.reset(); }

private:
    struct Activation {
        Cell cell;
        std::chrono::milliseconds at;
    };

    AssistiveTechnology& technology_;
    std::optional<Activation> acted_;
};

}  // namespace trimorra::ui
