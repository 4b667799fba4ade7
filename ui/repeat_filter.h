#pragma once

#include <chrono>
#include <optional>

#include "assistive_technology.h"
#include "cell.h"

namespace trimorra::ui {

// One command of a screen reader's user must play once, but a screen reader can deliver it more
// than once. Orca's click command clicks at the point under review and reads the pointer at
// once; when it reads it before the window system has moved it, it clicks again at the
// element's centre and then runs the element's press action: one command, up to three
// activations of one cell, a few milliseconds apart (near a second under load). Played, the
// repeats are passes that hand the computer the game.
//
// The rule: while assistive technology is listening, an activation of the cell activated last,
// within kRepeatWindow of the activation that acted, is that command again and does nothing.
// With no assistive technology nothing is held back: a sighted player's two clicks are two
// moves. What it costs: a screen reader's user who passes on the X just played, or tries a
// refused cell again, within the window, is not heard; the same try after it plays.
class RepeatFilter {
public:
    static constexpr std::chrono::milliseconds kRepeatWindow{2000};

    explicit RepeatFilter(AssistiveTechnology& technology) : technology_(technology) {}

    // Whether an activation of `cell` is a command of its own; one that acts opens a window.
    bool Admits(Cell cell);

private:
    struct Activation {
        Cell cell;
        std::chrono::milliseconds at;
    };

    AssistiveTechnology& technology_;
    std::optional<Activation> acted_;
};

}  // namespace trimorra::ui
