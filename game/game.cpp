/*
 * Wires the pieces of a game together by reference, so that all of them work on one board and one
 * record.
 */
#include "game.h"

namespace trimorra {

Game::Game(Announcer& announcer, TurnListener& listener, Clock& clock, Generator& generator,
           const Board& start)
    : board_(start),
      record_(listener),
      checks_(board_, announcer, record_),
      draws_(clock, generator),
      computer_(board_, checks_, draws_, record_),
      turns_(board_, checks_, computer_, record_) {}

}  // namespace trimorra
