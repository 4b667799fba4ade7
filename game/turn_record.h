#pragma once

#include <optional>

#include "turn.h"
#include "turn_listener.h"

namespace trimorra {

// The turn of the click being handled, written down by the steps as they run: the turn
// sequence begins and finishes it, the computer player gives its answer, the outcome checks
// its ending. Each step tells what it did; none of them reads what another did.
class TurnRecord {
public:
    explicit TurnRecord(TurnListener& listener) : listener_(listener) {}

    void Begin(Cell cell, Play play) { turn_ = Turn{cell, play, std::nullopt, std::nullopt}; }
    void Answer(Cell cell) { turn_.answer = cell; }
    // Tells the listener, before the ending is announced.
    void End(const Ending& ending) {
        turn_.ending = ending;
        listener_.GameEnds(turn_);
    }
    // Tells the listener the whole turn.
    void Finish() { listener_.TurnPlayed(turn_); }

private:
    TurnListener& listener_;
    Turn turn_{Cell::a1, Play::Refusal, std::nullopt, std::nullopt};
};

}  // namespace trimorra
