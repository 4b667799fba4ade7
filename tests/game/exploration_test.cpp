#include "exploration.h"

#include <gtest/gtest.h>

#include <iostream>

#include "board_notation.h"

namespace trimorra {
namespace {

using testing::BoardText;
using testing::ExplorationFault;
using testing::ExplorationReport;
using testing::ExploreReachableBoards;

// Every board the game can wait on, reached by every click and every outcome of every pick,
// keeps the game's promises. The counts are whole-game facts: a change in the rules that
// reaches any board shows up in them.
TEST(ExplorationTest, NoReachableBoardBreaksTheGamesPromises) {
    const ExplorationReport report = ExploreReachableBoards();
    std::cout << "waiting boards: " << report.waiting_boards
              << ", transitions: " << report.transitions << ", clicks: " << report.clicks << '\n';
    for (const ExplorationFault& fault : report.faults) {
        ADD_FAILURE() << fault.what << ": click on " << Name(fault.cell) << " at "
                      << BoardText(fault.before);
    }
    EXPECT_EQ(report.waiting_boards, 2316u);
    EXPECT_EQ(report.transitions, 23741u);
}

}  // namespace
}  // namespace trimorra
