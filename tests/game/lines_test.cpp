#include "lines.h"

#include <gtest/gtest.h>

#include <set>

namespace trimorra {
namespace {

struct Position {
    int row;
    int column;
};

Position PositionOf(Cell cell) {
    return {static_cast<int>(Row(cell)), static_cast<int>(Column(cell))};
}

// Three cells, read in table order, that step the same way each time: a row, column or
// diagonal read from one end to the other.
bool IsStraight(const BoardLine& line) {
    const Position p0 = PositionOf(line.cells[0]);
    const Position p1 = PositionOf(line.cells[1]);
    const Position p2 = PositionOf(line.cells[2]);
    const int dr = p1.row - p0.row;
    const int dc = p1.column - p0.column;
    return (dr != 0 || dc != 0) && p2.row - p1.row == dr && p2.column - p1.column == dc;
}

TEST(LinesTest, EveryLineIsStraightAndNoLineRepeats) {
    std::set<std::set<Cell>> seen;
    for (const BoardLine& line : kLineTable) {
        EXPECT_TRUE(IsStraight(line)) << Name(line.cells[0]) << Name(line.cells[2]);
        seen.insert({line.cells.begin(), line.cells.end()});
    }
    EXPECT_EQ(seen.size(), kLineCount);
}

// The checks test rows, then columns, then the diagonals from the top left and top right.
TEST(LinesTest, RowsComeFirstThenColumnsThenTheTwoDiagonals) {
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(PositionOf(kLineTable[i].cells[0]).row, static_cast<int>(i)) << "row " << i;
        EXPECT_EQ(PositionOf(kLineTable[i].cells[2]).row, static_cast<int>(i)) << "row " << i;
        EXPECT_EQ(PositionOf(kLineTable[3 + i].cells[0]).column, static_cast<int>(i));
        EXPECT_EQ(PositionOf(kLineTable[3 + i].cells[2]).column, static_cast<int>(i));
        EXPECT_EQ(PositionOf(kLineTable[i].cells[0]).column, 0) << "read from the left";
        EXPECT_EQ(PositionOf(kLineTable[3 + i].cells[0]).row, 0) << "read from the top";
    }
    EXPECT_EQ(kLineTable[6].cells[0], Cell::a1);
    EXPECT_EQ(kLineTable[6].cells[2], Cell::c3);
    EXPECT_EQ(kLineTable[7].cells[0], Cell::a3);
    EXPECT_EQ(kLineTable[7].cells[2], Cell::c1);
}

TEST(LinesTest, CentreLiesOnFourLinesCornersOnThreeEdgesOnTwo) {
    const std::array<int, kCellCount> expected = {3, 2, 3, 2, 4, 2, 3, 2, 3};
    for (const Cell cell : kBoardOrder) {
        int lines = 0;
        for (const BoardLine& line : kLineTable) {
            lines += static_cast<int>(std::count(line.cells.begin(), line.cells.end(), cell));
        }
        EXPECT_EQ(lines, expected[Index(cell)]) << Name(cell);
    }
}

}  // namespace
}  // namespace trimorra
