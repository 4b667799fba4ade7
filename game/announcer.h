#pragma once

#include <string_view>

namespace trimorra {

// How the game rules tell the player that a game has ended.
//
// Announce returns only once the player has acknowledged the text. The board is cleared
// after it returns, so an implementation that displays the game must show the board as it
// stands at the moment of the call: the deciding mark stays visible behind the text.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void Announce(std::string_view text) = 0;
};

}  // namespace trimorra
