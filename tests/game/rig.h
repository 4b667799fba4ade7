#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "board.h"
#include "board_text.h"
#include "computer_player.h"
#include "fakes.h"
#include "outcome_checks.h"
#include "random_draws.h"
#include "turn_sequence.h"

namespace trimorra::testing {

// The pieces of a game wired to the fakes, on a board that a test writes out, which may be
// one that play never produces.
struct Rig {
    explicit Rig(std::string_view text = ".../.../...", std::vector<float> script = {},
                 std::vector<float> clock_values = {0.0f})
        : board(ParseBoard(text)), clock(std::move(clock_values)), generator(std::move(script)) {}

    // The board as the player sees it when the first announcement (if any) is made, which
    // is the board that the deciding step left.
    Board decided() const {
        return announcer.announcements().empty() ? board : announcer.announcements()[0].board;
    }

    Board board;
    RecordingAnnouncer announcer{&board};
    ScriptedClock clock;
    ScriptedGenerator generator;
    OutcomeChecks checks{board, announcer};
    RandomDraws draws{clock, generator};
    ComputerPlayer computer{board, checks, draws};
    TurnSequence turns{board, checks, computer};
};

}  // namespace trimorra::testing
