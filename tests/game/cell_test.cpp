#include "cell.h"

#include <gtest/gtest.h>

#include <string>

namespace trimorra {
namespace {

// The window finds its pictures by these names, and every table is written in them.
TEST(CellTest, BoardOrderReadsTheGridRowByRowWithTheCellsOwnNames) {
    for (std::size_t i = 0; i < kBoardOrder.size(); ++i) {
        const Cell cell = kBoardOrder[i];
        EXPECT_EQ(Index(cell), i);
        const std::string expected{static_cast<char>('a' + i / 3), static_cast<char>('1' + i % 3)};
        EXPECT_EQ(Name(cell), expected);
    }
}

}  // namespace
}  // namespace trimorra
