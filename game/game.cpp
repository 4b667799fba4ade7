#include "game.h"

namespace trimorra {

Game::Game(Announcer& announcer, Clock& clock, Generator& generator)
    : checks_(board_, announcer),
      draws_(clock, generator),
      computer_(board_, checks_, draws_),
      turns_(board_, checks_, computer_) {}

const Board& Game::board() const {
    return board_;
}

void Game::CellClick(Cell cell) {
    turns_.CellClick(cell);
}

}  // namespace trimorra
