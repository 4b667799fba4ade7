#pragma once

#include "turn.h"

namespace trimorra {

// How the game tells the window what each click came to, beside the Announcer, which is given
// only the outcome's text.
//
// GameEnds comes just before the ending's announcement, with the turn as far as it has gone
// and its ending: the board still shows the deciding mark. TurnPlayed comes once the click has
// been handled to its end, with the whole turn, when the board is as the click left it (empty
// after an ending).
class TurnListener {
public:
    virtual ~TurnListener() = default;
    virtual void GameEnds(const Turn& turn) = 0;
    virtual void TurnPlayed(const Turn& turn) = 0;
};

}  // namespace trimorra
