/*
 * Pins down how a board stores and reports its marks: two independent flags for each of nine
 * cells, so one cell can show X and O at once. One test walks through all flag combinations and
 * compares the board's answers with a model computed straight from the integer. The tables and
 * single tests after it give readable cases for marking, lines, fullness and clearing. Those cases
 * write their boards as text and turn them into boards with ParseBoard, so they rest on the last
 * test, which checks the notation itself.
 */
#include "board.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "board_notation.h"
#include "row_name.h"

namespace trimorra {
namespace {

using testing::BoardText;
using testing::ParseBoard;

TEST(BoardTest, NewBoardIsFreeEverywhereNotFullAndHasNoLine) {
    const Board board;
    for (const Cell cell : kBoardOrder) {
        EXPECT_TRUE(board.IsFree(cell)) << Name(cell);
    }
    EXPECT_FALSE(board.IsFull());
    for (const BoardLine& line : kLineTable) {
        EXPECT_FALSE(board.LineComplete(line, Mark::X));
        EXPECT_FALSE(board.LineComplete(line, Mark::O));
    }
}

// Every one of the 2^18 boards: each query answers from exactly the flags it names, and the
// board's bits are the X flags in board order, then the O flags, both ways.
TEST(BoardTest, QueriesReadExactlyTheirOwnFlagsOnEveryBoard) {
    for (std::uint32_t flags = 0; flags < (1u << Board::kBitsCount); ++flags) {
        Board board;
        // These two lambdas are the model the board is held against, read from the integer and
        // never from the board. For example, flags 513 sets bits 0 and 9, so x(a1) and o(a1) both
        // hold and the board reads "*../.../...".
        auto x = [&](Cell c) { return (flags >> Index(c) & 1u) != 0; };
        auto o = [&](Cell c) { return (flags >> (kCellCount + Index(c)) & 1u) != 0; };
        bool full = true;
        for (const Cell cell : kBoardOrder) {
            if (x(cell))
                board.ShowMark(cell, Mark::X);
            // Not an else branch: a cell with both flags set must receive both marks.
            if (o(cell))
                board.ShowMark(cell, Mark::O);
            full = full && (x(cell) || o(cell));
        }
        // ASSERT stops at the first wrong board; with EXPECT, one mistake could be reported again
        // on thousands of later passes.
        ASSERT_EQ(board.IsFull(), full) << flags;
        ASSERT_EQ(board.Bits(), flags);
        ASSERT_EQ(Board::FromBits(flags), board) << flags;
        for (const Cell cell : kBoardOrder) {
            ASSERT_EQ(board.Shows(cell, Mark::X), x(cell));
            ASSERT_EQ(board.Shows(cell, Mark::O), o(cell));
            ASSERT_EQ(board.IsFree(cell), !x(cell) && !o(cell));
        }
        for (const BoardLine& l : kLineTable) {
            ASSERT_EQ(board.LineComplete(l, Mark::X),
                      x(l.cells[0]) && x(l.cells[1]) && x(l.cells[2]));
            ASSERT_EQ(board.LineComplete(l, Mark::O),
                      o(l.cells[0]) && o(l.cells[1]) && o(l.cells[2]));
        }
    }
}

struct ShowMarkRow {
    std::string_view name;
    std::string_view before;
    Cell cell;
    Mark mark;
    std::string_view after;
};

class ShowMarkTest : public ::testing::TestWithParam<ShowMarkRow> {};

// Comparing whole boards also catches a mark that lands in a second cell or wipes out the other
// mark.
TEST_P(ShowMarkTest, SetsOnlyThatMarksFlag) {
    Board board = ParseBoard(GetParam().before);
    board.ShowMark(GetParam().cell, GetParam().mark);
    EXPECT_EQ(board, ParseBoard(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShowMarkTest,
    ::testing::Values(
        ShowMarkRow{"XOnAFreeCell", ".../.../...", Cell::b2, Mark::X, ".../.X./..."},
        ShowMarkRow{"OOnAFreeCell", "X../.../...", Cell::c3, Mark::O, "X../.../..O"},
        ShowMarkRow{"XAgainChangesNothing", "X.O/.X./O..", Cell::b2, Mark::X, "X.O/.X./O.."},
        ShowMarkRow{"OOverAnXKeepsBoth", "X../.../...", Cell::a1, Mark::O, "*../.../..."},
        ShowMarkRow{"XOverAnOKeepsBoth", "..O/.../...", Cell::a3, Mark::X, "..*/.../..."}),
    testing::RowName());

// The two results are separate fields because a line of '*' cells is complete for both marks at
// once.
struct LineRow {
    std::string_view name;
    std::string_view board;
    std::size_t line;  // index into the line table
    bool x_complete;
    bool o_complete;
};

class LineCompleteTest : public ::testing::TestWithParam<LineRow> {};

TEST_P(LineCompleteTest, NeedsAllThreeCellsShowingThatMark) {
    const Board board = ParseBoard(GetParam().board);
    const BoardLine& line = kLineTable[GetParam().line];
    EXPECT_EQ(board.LineComplete(line, Mark::X), GetParam().x_complete);
    EXPECT_EQ(board.LineComplete(line, Mark::O), GetParam().o_complete);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LineCompleteTest,
    ::testing::Values(LineRow{"ThreeX", "XXX/.../...", 0, true, false},
                      LineRow{"TwoXAndAnO", "XXO/.../...", 0, false, false},
                      LineRow{"ThreeO", "OOO/.../...", 0, false, true},
                      LineRow{"TwoXAndAFreeCell", "X../X../...", 3, false, false},
                      LineRow{"BothMarksOnTheWholeLine", "*../.*./..*", 6, true, true},
                      LineRow{"ThreeXOneAlsoShowingO", "..X/.*./X..", 7, true, false},
                      LineRow{"DiagonalOfO", "O../.O./..O", 6, false, true}),
    testing::RowName());

TEST(BoardTest, FullMeansEveryCellMarkedWhateverTheLines) {
    EXPECT_TRUE(ParseBoard("XOX/XOO/OXX").IsFull()) << "no line";
    EXPECT_TRUE(ParseBoard("XXX/OOX/XOO").IsFull()) << "with a line of X";
    EXPECT_TRUE(ParseBoard("***/***/***").IsFull()) << "both marks everywhere";
    EXPECT_FALSE(ParseBoard("XXX/OOO/XX.").IsFull()) << "two lines, one free cell";
}

TEST(BoardTest, ClearBoardLeavesEveryCellFree) {
    for (const std::string_view text :
         {".../.../...", "XOX/XOO/OXX", "***/***/***", "O../.../..X"}) {
        Board board = ParseBoard(text);
        board.ClearBoard();
        EXPECT_EQ(board, Board{}) << text;
    }
}

// The notation that every table of boards is written in: read and written back the same, and
// a slip in a row's text stops that test instead of giving it another board.
TEST(BoardNotationTest, ReadsAndWritesBackAndRejectsSlips) {
    // A round trip alone would still pass if reading and writing shared the same wrong cell order,
    // so the two checks after the loop tie the first and last characters to a1 and c3.
    for (const std::string_view text : {".../.../...", "XO./.X./..O", "*X./O*./..*"}) {
        EXPECT_EQ(BoardText(ParseBoard(text)), text);
    }
    EXPECT_TRUE(ParseBoard("X../.../...").Shows(Cell::a1, Mark::X));
    EXPECT_TRUE(ParseBoard(".../.../..O").Shows(Cell::c3, Mark::O));
    // In order: a row missing, a separator too many, a wrong separator, and a lower-case mark.
    for (const std::string_view slip : {"XO./.X.", "XO./.X./..O/", "XO.-.X./..O", "XO./.x./..O"}) {
        EXPECT_THROW(ParseBoard(slip), std::invalid_argument) << slip;
    }
}

}  // namespace
}  // namespace trimorra
