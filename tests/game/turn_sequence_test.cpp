/*
 * Plays single clicks on boards written as text and checks the whole turn that follows: the X, the
 * checks for an ending, the computer's answer and what the window is told. Each row of the table
 * gives the board, the clicked cell and the numbers the generator will hand out, so the computer's
 * choice is fixed. Two tests share the rows, one for the boards, announcements and generator use,
 * the other for the order of the reports. A last test runs the computer's step without a click.
 */
#include "turn_sequence.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "board_notation.h"
#include "rig.h"
#include "row_name.h"

namespace trimorra {
namespace {

using testing::ParseBoard;

using testing::DrawFor;
using testing::Rig;

constexpr std::string_view kEmpty = ".../.../...";

struct ClickRow {
    std::string_view name;
    std::string_view before;
    Cell cell;
    // The click must use up exactly these numbers. The list is empty where the click is refused,
    // where the game ends before an answer, and where the answer needs no chance: a winning cell,
    // a block or the last free cell.
    std::vector<float> draws;
    std::string_view announced;  // empty: no announcement
    std::string_view shown;      // the board during the announcement, or after the click
    // It is 1 in each row but the two refused clicks, even where the X has already ended the game
    // and the computer places no mark.
    std::size_t reseeds;         // computer moves, each of which reseeds once
    // In order: the clicked cell, what the click was, the cell of the computer's O if it placed
    // one, and the ending if there was one.
    Turn turn;                   // what the game tells the window the click came to
};

constexpr BoardLine kRowA{{Cell::a1, Cell::a2, Cell::a3}};
constexpr BoardLine kColumn1{{Cell::a1, Cell::b1, Cell::c1}};
constexpr BoardLine kDiagonalFromTopLeft{{Cell::a1, Cell::b2, Cell::c3}};

// A click on an O: the computer gives no answer and the game does not end.
constexpr Turn Refused(Cell cell) {
    return Turn{cell, Play::Refusal, std::nullopt, std::nullopt};
}

class CellClickTest : public ::testing::TestWithParam<ClickRow> {};

TEST_P(CellClickTest, RunsTheStepsInOrderOnTheBoardAsItThenIs) {
    const ClickRow& row = GetParam();
    Rig rig(row.before, row.draws);
    rig.turns.CellClick(row.cell);
    if (row.announced.empty()) {
        EXPECT_TRUE(rig.announcer.announcements().empty());
        EXPECT_EQ(rig.board, ParseBoard(row.shown));
    } else {
        // Stops on a wrong count, because the first announcement is read below.
        ASSERT_EQ(rig.announcer.announcements().size(), 1u) << "exactly one announcement";
        EXPECT_EQ(rig.announcer.announcements()[0].text, row.announced);
        EXPECT_EQ(rig.announcer.announcements()[0].board, ParseBoard(row.shown));
        EXPECT_EQ(rig.board, Board{}) << "cleared, and the computer does not move on it";
    }
    std::size_t reseeds = 0;
    for (const auto& event : rig.generator.events()) {
        // The generator's events include plain draws as well, so only those marked as reseeds are
        // counted.
        reseeds += event.reseed ? 1 : 0;
    }
    EXPECT_EQ(reseeds, row.reseeds);
    EXPECT_EQ(rig.generator.draws_used(), row.draws.size());
}

// The window hears each click once it has been handled, and an ending first, over the board
// that its announcement shows.
TEST_P(CellClickTest, TellsTheTurnAndAnEndingBeforeItIsAnnounced) {
    using Told = testing::RecordingListener::Told;
    const ClickRow& row = GetParam();
    Rig rig(row.before, row.draws);
    rig.turns.CellClick(row.cell);
    std::vector<testing::RecordingListener::Report> expected;
    if (row.turn.ending) {
        // The 0 is the number of announcements made by then. The turn is already complete here,
        // with the computer's winning cell where there is one, and the same turn is reported again
        // below.
        expected.push_back({Told::GameEnds, row.turn, ParseBoard(row.shown), 0});
        EXPECT_EQ(Text(row.turn.ending->outcome), row.announced);
    }
    // Comes last, after any announcement, and so with the board already cleared if the game ended.
    expected.push_back({Told::TurnPlayed, row.turn, rig.board, row.announced.empty() ? 0u : 1u});
    EXPECT_EQ(rig.listener.reports(), expected);
}

// A click on an own X is a pass, not a refusal: on OO./X../..X a click on c3 adds no X, yet the
// computer moves and wins at a3. The X is judged before the board is found full, so XOX/OXO/OXX is
// a win by a1-b2-c3 and no draw follows. After an O it is the other way round: on XXO/OOX/.OX the
// O at c1 completes a3-b2-c1 but also fills the board, and the result is a draw.
INSTANTIATE_TEST_SUITE_P(
    Rows, CellClickTest,
    ::testing::Values(
        ClickRow{"ClickOnOChangesNothing",
                 "O../X../...",
                 Cell::a1,
                 {},
                 "",
                 "O../X../...",
                 0,
                 Refused(Cell::a1)},
        ClickRow{"ClickOnOTheComputerCouldWinWithStillNothing",
                 "OO./XX./...",
                 Cell::a2,
                 {},
                 "",
                 "OO./XX./...",
                 0,
                 Refused(Cell::a2)},
        ClickRow{"FirstClickXThenTheComputersAnswer",
                 kEmpty,
                 Cell::a1,
                 {DrawFor(3, 2)},
                 "",
                 "X../.O./...",
                 1,
                 {Cell::a1, Play::Move, Cell::b2, std::nullopt}},
        ClickRow{"ClickOnOwnXAddsNoXButTheComputerMoves",
                 "X../.O./...",
                 Cell::a1,
                 {DrawFor(3, 1)},
                 "",
                 "XO./.O./...",
                 1,
                 {Cell::a1, Play::Pass, Cell::a2, std::nullopt}},
        ClickRow{"ClickOnOwnXLetsTheComputerWin",
                 "OO./X../..X",
                 Cell::c3,
                 {},
                 kComputerWinText,
                 "OOO/X../..X",
                 1,
                 {Cell::c3, Play::Pass, Cell::a3, Ending{Outcome::ComputerWin, kRowA}}},
        ClickRow{"XCompletingALineWins",
                 "XO./XO./...",
                 Cell::c1,
                 {},
                 kPlayerWinText,
                 "XO./XO./X..",
                 1,
                 {Cell::c1, Play::Move, std::nullopt, Ending{Outcome::PlayerWin, kColumn1}}},
        ClickRow{
            "LastFreeCellWithALineIsOnlyAWin",
            "XOX/OXO/OX.",
            Cell::c3,
            {},
            kPlayerWinText,
            "XOX/OXO/OXX",
            1,
            {Cell::c3, Play::Move, std::nullopt, Ending{Outcome::PlayerWin, kDiagonalFromTopLeft}}},
        ClickRow{"LastFreeCellWithoutALineIsADraw",
                 "XOX/XOO/OX.",
                 Cell::c3,
                 {},
                 kDrawText,
                 "XOX/XOO/OXX",
                 1,
                 {Cell::c3, Play::Move, std::nullopt, Ending{Outcome::Draw, std::nullopt}}},
        ClickRow{"OwnXWithOneFreeCellTheOFillsItADrawEvenWithALine",
                 "XXO/OOX/.OX",
                 Cell::a1,
                 {},
                 kDrawText,
                 "XXO/OOX/OOX",
                 1,
                 {Cell::a1, Play::Pass, Cell::c1, Ending{Outcome::Draw, std::nullopt}}},
        ClickRow{"ComputerBlocksAfterTheX",
                 "X../.O./...",
                 Cell::a3,
                 {},
                 "",
                 "XOX/.O./...",
                 1,
                 {Cell::a3, Play::Move, Cell::a2, std::nullopt}}),
    testing::RowName());

// On a full board the step announces the draw, clears the board and stops there, so the next game
// does not open with an O. On an open board it goes straight to the move.
TEST(ComputerTurnTest, DrawCheckFirstThenTheMoveOnTheBoardItLeaves) {
    Rig full("XOX/XOO/OXX");
    full.turns.ComputerTurn();
    ASSERT_EQ(full.announcer.announcements().size(), 1u);
    EXPECT_EQ(full.announcer.announcements()[0].text, kDrawText);
    EXPECT_EQ(full.board, Board{});
    EXPECT_EQ(full.computer.last_reply(), ComputerPlayer::Reply::kNone);

    // One X and one scripted number, which here leads the computer to b1.
    Rig open("X../.../...", {DrawFor(3, 3)});
    open.turns.ComputerTurn();
    EXPECT_TRUE(open.announcer.announcements().empty());
    EXPECT_EQ(open.board, ParseBoard("X../O../..."));
}

}  // namespace
}  // namespace trimorra
