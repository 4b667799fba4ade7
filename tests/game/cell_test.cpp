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

// Row and column read off the name: row letter a to c, column digit 1 to 3.
TEST(CellTest, RowAndColumnAreTheNamesLetterAndDigit) {
    for (const Cell cell : kBoardOrder) {
        EXPECT_EQ(Row(cell), static_cast<std::size_t>(Name(cell)[0] - 'a')) << Name(cell);
        EXPECT_EQ(Column(cell), static_cast<std::size_t>(Name(cell)[1] - '1')) << Name(cell);
    }
}

}  // namespace
}  // namespace trimorra
