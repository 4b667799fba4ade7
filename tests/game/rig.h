#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "board.h"
#include "board_notation.h"
#include "fakes.h"
#include "game.h"

namespace trimorra::testing {

// A game played with the fakes, on a board that a test writes out, which may be one that play
// never produces; its pieces at hand, so that a test can run one step alone.
struct Rig {
    explicit Rig(std::string_view text = ".../.../...", std::vector<float> script = {},
                 std::vector<float> clock_values = {0.0f})
        : clock(std::move(clock_values)),
          generator(std::move(script)),
          game(announcer, listener, clock, generator, ParseBoard(text)) {
        announcer.Watch(game.board());
        listener.Watch(game.board(), announcer);
    }

    // The board as the player sees it when the first announcement (if any) is made, which
    // is the board that the deciding step left.
    Board decided() const {
        return announcer.announcements().empty() ? board : announcer.announcements()[0].board;
    }

    RecordingAnnouncer announcer;
    RecordingListener listener;
    ScriptedClock clock;
    ScriptedGenerator generator;
    Game game;
    const Board& board = game.board();
    ComputerPlayer& computer = game.computer();
    TurnSequence& turns = game.turns();
};

}  // namespace trimorra::testing
