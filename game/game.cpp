/*
 * Wires one game together; members are built in declaration order, so each piece is handed
 * finished ones.
 */
#include "game.h"

namespace trimorra {

Game::Game(Announcer& announcer, Clock& clock, Generator& generator, const Board& start)
    : board_(start),
      checks_(board_, announcer),
      draws_(clock, generator),
      computer_(board_, checks_, draws_),
      turns_(board_, checks_, computer_) {}

}  // namespace trimorra
