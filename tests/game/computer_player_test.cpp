/*
 * Checks the computer's move by playing it on a rig with a scripted random generator, a scripted
 * clock and a recording announcer. Tables fix single moves: the scans for a win and a block, the
 * corner and edge replies with chosen draws, and the fallback to the first free cell. A second
 * group replays a board once for each interval of the random draw and adds up exact chances as
 * fractions. The last test runs the move on all possible boards and checks rules that hold
 * whatever is drawn.
 */
#include "computer_player.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <numeric>
#include <ostream>
#include <string_view>
#include <vector>

#include "board_notation.h"
#include "rig.h"
#include "row_name.h"

namespace trimorra {
namespace {

using testing::BoardText;
using testing::ParseBoard;

using testing::DrawFor;
using testing::Rig;
using Reply = ComputerPlayer::Reply;

constexpr std::string_view kEmpty = ".../.../...";

// The draws are those the move is expected to consume, in order. The reply names the rule that
// chose the cell, so a row fails even when a different rule happens to reach the same board.
struct MoveRow {
    std::string_view name;
    std::string_view before;
    std::vector<float> draws;
    std::string_view decided;    // the board when the move is over, before any clearing
    std::string_view announced;  // empty: no announcement
    Reply reply;
};

class PlayComputerMoveTest : public ::testing::TestWithParam<MoveRow> {};

TEST_P(PlayComputerMoveTest, ShowsTheOThatItsRulesGive) {
    const MoveRow& row = GetParam();
    Rig rig(row.before, row.draws);
    rig.computer.PlayComputerMove();
    EXPECT_EQ(rig.decided(), ParseBoard(row.decided));
    EXPECT_EQ(rig.computer.last_reply(), row.reply);
    // Equality works both ways: a move that skips a scripted draw fails just as one that asks for
    // an extra draw does.
    EXPECT_EQ(rig.generator.draws_used(), row.draws.size()) << "every scripted draw, no more";
    if (row.announced.empty()) {
        EXPECT_TRUE(rig.announcer.announcements().empty());
        EXPECT_EQ(rig.board, ParseBoard(row.decided));
    } else {
        // An announced result is followed by a cleared board, which is why the move itself is
        // checked through decided() above. ASSERT guards the index on the next line.
        ASSERT_EQ(rig.announcer.announcements().size(), 1u);
        EXPECT_EQ(rig.announcer.announcements()[0].text, row.announced);
        EXPECT_EQ(rig.board, Board{});
    }
}

// Several rows offer two possible answers to fix the priority. In "XO./.X./X.O" X threatens both
// b1 and a3, and b1 must be blocked. In "XXO/OOX/.OX" an O on c1 completes a diagonal but also
// fills the board, and the draw text is expected. In ".X./O.X/..." the picks 1, 8 and 7 meet the
// taken a2, b1 and b3, so only the fourth draw, 2, places an O, on c1.
INSTANTIATE_TEST_SUITE_P(
    Rows, PlayComputerMoveTest,
    ::testing::Values(
        MoveRow{"EmptyBoardNoMove", kEmpty, {}, kEmpty, "", Reply::kNone},
        MoveRow{"OnlyOsNoMove", "O../.../...", {}, "O../.../...", "", Reply::kNone},
        MoveRow{"OwnWinBeforeBlock",
                "OO./XX./..X",
                {},
                "OOO/XX./..X",
                kComputerWinText,
                Reply::kWinScan},
        MoveRow{
            "RowABeforeRowB", "OO./OO./...", {}, "OOO/OO./...", kComputerWinText, Reply::kWinScan},
        MoveRow{"WinScanPassesATargetShowingX",
                "OOX/OO./...",
                {},
                "OOX/OOO/...",
                kComputerWinText,
                Reply::kWinScan},
        MoveRow{"BlockColumnOneBeforeDiagonal",
                "XO./.X./X.O",
                {},
                "XO./OX./X.O",
                "",
                Reply::kBlockScan},
        MoveRow{"BlockScanPassesATargetShowingO",
                "XXO/XX./...",
                {},
                "XXO/XXO/...",
                "",
                Reply::kBlockScan},
        MoveRow{"WinThatFillsTheBoardIsADraw",
                "XXO/OOX/.OX",
                {},
                "XXO/OOX/OOX",
                kDrawText,
                Reply::kWinScan},
        MoveRow{
            "CornerPickFree", "X../.../...", {DrawFor(3, 3)}, "X../O../...", "", Reply::kCorner},
        MoveRow{"CornerPickTakenFallsBackWithoutSecondDraw",
                "X../.O./..X",
                {DrawFor(3, 2)},
                "X../OO./..X",
                "",
                Reply::kCorner},
        MoveRow{"OnlyTheFirstCornerWithXCounts",
                "..X/.O./X..",
                {DrawFor(3, 3)},
                "..X/.OO/X..",
                "",
                Reply::kCorner},
        MoveRow{"EdgeRedrawsOnItsOwnTrigger",
                ".X./.../...",
                {DrawFor(8, 1), DrawFor(8, 8)},
                ".X./O../...",
                "",
                Reply::kEdge},
        MoveRow{"EdgeRedrawsUntilAFreeCandidate",
                ".X./O.X/...",
                {DrawFor(8, 1), DrawFor(8, 8), DrawFor(8, 7), DrawFor(8, 2)},
                ".X./O.X/O..",
                "",
                Reply::kEdge},
        MoveRow{
            "EdgeFromTheCentre", ".../.X./...", {DrawFor(8, 5)}, ".../.X./..O", "", Reply::kEdge}),
    testing::RowName());

// Every move reseeds once from the clock before it draws, also when it draws nothing.
TEST(PlayComputerMoveTest, ReseedsFromTheClockFirstOnEveryMove) {
    struct Case {
        std::string_view board;
        std::vector<float> draws;
    };
    const std::vector<Case> cases = {
        {kEmpty, {}},                                    // no move at all
        {"OO./XX./..X", {}},                             // scan hit, no draw
        {"X../.../...", {DrawFor(3, 1)}},                // corner reply, one draw
        {".X./.../...", {DrawFor(8, 1), DrawFor(8, 2)}}  // edge reply with a redraw
    };
    for (const Case& c : cases) {
        // The clock gets two different readings, so a second move that reused the first seed would
        // be noticed.
        Rig rig(c.board, c.draws, {100.25f, 200.5f});
        rig.computer.PlayComputerMove();
        using Event = testing::ScriptedGenerator::Event;
        // An event is a pair: true with the seed, or false with the value drawn. Comparing the
        // whole list in order proves that the reseed comes first and happens once.
        std::vector<Event> expected = {{true, 100.25f}};
        for (const float r : c.draws) {
            expected.push_back({false, r});
        }
        EXPECT_EQ(rig.generator.events(), expected) << c.board;
        // The next move takes the clock's new value.
        rig.game.StartFrom(ParseBoard(kEmpty));
        // Drops the first move's events so that the comparison below sees the second move alone,
        // which on an empty board is just the reseed.
        rig.generator.ClearEvents();
        rig.computer.PlayComputerMove();
        EXPECT_EQ(rig.generator.events(), (std::vector<Event>{{true, 200.5f}})) << c.board;
    }
}

struct FallbackRow {
    std::string_view name;
    std::string_view before;
    std::string_view after;
};

class PlaceFirstFreeTest : public ::testing::TestWithParam<FallbackRow> {};

// Calls the fallback directly, without a reseed or a scan before it, so the cell order is tested
// by itself.
TEST_P(PlaceFirstFreeTest, TakesTheFirstFreeCellMiddleRowFirst) {
    Rig rig(GetParam().before);
    rig.computer.PlaceFirstFree();
    EXPECT_EQ(rig.board, ParseBoard(GetParam().after));
    EXPECT_TRUE(rig.announcer.announcements().empty()) << "no check of its own";
}

// Together the rows trace the order: the middle row from b1, then the bottom row from c1, then the
// top row from a1. A full board must come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Rows, PlaceFirstFreeTest,
    ::testing::Values(FallbackRow{"EmptyBoard", kEmpty, ".../O../..."},
                      FallbackRow{"B1Taken", ".../X../...", ".../XO./..."},
                      FallbackRow{"B1ShowingBothIsTaken", ".../*../...", ".../*O./..."},
                      FallbackRow{"MiddleRowFull", ".../XOX/...", ".../XOX/O.."},
                      FallbackRow{"TopRowLast", ".../XOX/OXO", "O../XOX/OXO"},
                      FallbackRow{"OnlyA3Free", "XO./XOX/OXO", "XOO/XOX/OXO"},
                      FallbackRow{"FullBoardUnchanged", "XOX/XOO/OXX", "XOX/XOO/OXX"}),
    testing::RowName());

// An exact chance, kept reduced.
struct Fraction {
    std::int64_t num;
    std::int64_t den;

    // Equality compares the two numbers as they stand, so 2/26 has to become 1/13 here before it
    // can match a table row. The two arguments must not both be zero, since their gcd would then
    // be zero and the division undefined.
    static Fraction Of(std::int64_t num, std::int64_t den) {
        const std::int64_t g = std::gcd(num, den);
        return {num / g, den / g};
    }
    bool operator==(const Fraction&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Fraction& f) {
        return out << f.num << '/' << f.den;
    }
};

// Every r in [0, 1) falls in one of ten intervals within which both the pick of 3 and the
// pick of 8 stay the same; their ends, in 28ths, are the ends of both pick tables.
constexpr std::array<std::int64_t, 11> kEnds28 = {0, 2, 6, 7, 10, 14, 18, 21, 22, 26, 28};

// The computer's chance of each cell on a board, from one move per interval, each weighing
// its exact length. A move that needs a second draw has met a taken candidate; the board
// does not change before that draw, so the redraw spreads that interval's weight over the
// others in proportion, and it drops out of the total.
std::map<std::string_view, Fraction> Chances(std::string_view text) {
    // Weights stay whole numbers of 28ths until the end, so no rounding enters the comparison.
    std::map<std::string_view, std::int64_t> weight;
    std::int64_t total = 0;
    for (std::size_t i = 0; i + 1 < kEnds28.size(); ++i) {
        // The midpoint of the interval: dividing the sum of both ends by 56 halves it and scales
        // it from 28ths. For 6 and 7 this gives 13/56, about 0.232, well away from either end,
        // where float rounding could change the pick.
        const float r = static_cast<float>(static_cast<double>(kEnds28[i] + kEnds28[i + 1]) / 56.0);
        Rig rig(text, {r});
        rig.computer.PlayComputerMove();
        // An announcement would mean the board had been cleared, and the search for the new O
        // below would find nothing. Boards passed in must therefore not let the reply end the
        // game.
        EXPECT_TRUE(rig.announcer.announcements().empty()) << text;
        // Only one draw is scripted, so a higher count means the first pick was taken. With a lone
        // X on a2, the interval from 0 to 2 is skipped and the total falls from 28 to 26.
        if (rig.generator.draws_used() > 1) {
            continue;
        }
        const std::int64_t length = kEnds28[i + 1] - kEnds28[i];
        total += length;
        const Board before = ParseBoard(text);
        for (const Cell cell : kBoardOrder) {
            if (rig.board.Shows(cell, Mark::O) && !before.Shows(cell, Mark::O)) {
                EXPECT_TRUE(before.IsFree(cell)) << Name(cell);
                weight[Name(cell)] += length;
            }
        }
    }
    std::map<std::string_view, Fraction> chances;
    for (const auto& [cell, w] : weight) {
        // With that total of 26, a weight of 4 becomes 2/13 and a weight of 2 becomes 1/13.
        chances[cell] = Fraction::Of(w, total);
    }
    return chances;
}

struct ChanceRow {
    std::string_view name;
    std::string_view board;
    std::map<std::string_view, Fraction> chances;
};

class ComputerChancesTest : public ::testing::TestWithParam<ChanceRow> {};

TEST_P(ComputerChancesTest, AreExactlyTheWeightsOfItsPicks) {
    EXPECT_EQ(Chances(GetParam().board), GetParam().chances);
}

// Does not reduce, unlike Fraction::Of, so chances in the table must be written in lowest terms.
Fraction F(std::int64_t num, std::int64_t den) {
    return {num, den};
}

// Six cells at 2/13 and one at 1/13, or five at 1/6 and two at 1/12.
std::map<std::string_view, Fraction> Spread(std::vector<std::string_view> cells, Fraction each,
                                            std::vector<std::string_view> halves, Fraction half) {
    // A cell given in both lists would end up with the half chance, since the second loop
    // overwrites the first.
    std::map<std::string_view, Fraction> chances;
    for (const auto c : cells)
        chances[c] = each;
    for (const auto c : halves)
        chances[c] = half;
    return chances;
}

// A corner reply never redraws, so its weights always add up to 28: in "X../.O./..X" the taken
// centre's 14 goes to the fallback cell b1, which has 7 of its own, giving 21/28 or 3/4. An edge
// reply loses its taken candidates instead: in ".X./..X/O.." a2, b3 and c1 remove 2 + 4 + 4,
// leaving 18, so a full share is 4/18 or 2/9.
INSTANTIATE_TEST_SUITE_P(
    Rows, ComputerChancesTest,
    ::testing::Values(
        ChanceRow{"LoneXOnA1", "X../.../...", {{"a2", F(1, 4)}, {"b2", F(1, 2)}, {"b1", F(1, 4)}}},
        ChanceRow{"LoneXOnA3", "..X/.../...", {{"a2", F(1, 4)}, {"b2", F(1, 2)}, {"b3", F(1, 4)}}},
        ChanceRow{"LoneXOnC3", ".../.../..X", {{"c2", F(1, 4)}, {"b2", F(1, 2)}, {"b3", F(1, 4)}}},
        ChanceRow{"LoneXOnC1", ".../.../X..", {{"c2", F(1, 4)}, {"b2", F(1, 2)}, {"b1", F(1, 4)}}},
        ChanceRow{"LoneXOnA2", ".X./.../...",
                  Spread({"c1", "c2", "a3", "c3", "a1", "b3"}, F(2, 13), {"b1"}, F(1, 13))},
        ChanceRow{"LoneXOnB1", ".../X../...",
                  Spread({"c1", "c2", "a3", "c3", "a1", "b3"}, F(2, 13), {"a2"}, F(1, 13))},
        ChanceRow{"LoneXOnB3", ".../..X/...",
                  Spread({"c1", "c2", "a3", "c3", "a1"}, F(1, 6), {"a2", "b1"}, F(1, 12))},
        ChanceRow{"LoneXOnC2", ".../.../.X.",
                  Spread({"c1", "a3", "c3", "a1", "b3"}, F(1, 6), {"a2", "b1"}, F(1, 12))},
        ChanceRow{"LoneXOnB2", ".../.X./...",
                  Spread({"c1", "c2", "a3", "c3", "a1", "b3"}, F(1, 7), {"a2", "b1"}, F(1, 14))},
        ChanceRow{
            "CornerPickTakenGoesToTheFallback", "X../.O./..X", {{"a2", F(1, 4)}, {"b1", F(3, 4)}}},
        ChanceRow{"OnlyTheFirstCornerCounts",
                  "..X/.O./X..",
                  {{"a2", F(1, 4)}, {"b1", F(1, 2)}, {"b3", F(1, 4)}}},
        ChanceRow{"EdgeWithTakenCandidates", ".X./..X/O..",
                  Spread({"c2", "a3", "c3", "a1"}, F(2, 9), {"b1"}, F(1, 9))}),
    testing::RowName());

// Every one of the 2^18 boards, also the ones play never produces: the move ends, reseeds
// once, moves whenever an X is shown, and the random replies only ever take a free cell. On no
// board at all does the edge reply meet eight taken candidates: with all four corners showing O
// only, the win scan always fires first.
TEST(PlayComputerMoveTest, EndsOnEveryBoardAndRepliesOnlyOnFreeCells) {
    // One rig serves all the boards, so the board, announcements, script and events must each be
    // reset before every move, or one pass would leak into the next.
    Rig rig;
    for (std::uint32_t flags = 0; flags < (1u << Board::kBitsCount); ++flags) {
        const Board before = Board::FromBits(flags);
        rig.game.StartFrom(before);
        rig.announcer.Clear();
        rig.generator.Script({});
        rig.generator.ClearEvents();
        rig.computer.PlayComputerMove();

        // The reseed is expected even when no move follows; at() throws on an empty list instead
        // of reading past its end.
        ASSERT_EQ(rig.generator.events().at(0), (testing::ScriptedGenerator::Event{true, 0.0f}));
        const Reply reply = rig.computer.last_reply();
        ASSERT_NE(reply, Reply::kEdgeWithoutCandidate) << BoardText(before);
        // Limited to the two replies that draw; the scans choose their cell from the lines.
        if (reply == Reply::kCorner || reply == Reply::kEdge) {
            int added = 0;
            for (const Cell cell : kBoardOrder) {
                // Reads decided() because a reply that fills the last free cell ends the game, and
                // rig.board may already be cleared.
                if (rig.decided().Shows(cell, Mark::O) && !before.Shows(cell, Mark::O)) {
                    ASSERT_TRUE(before.IsFree(cell)) << BoardText(before) << " " << Name(cell);
                    ++added;
                }
            }
            // On a full board even the fallback finds no cell, so the reply is still recorded but
            // no O is added.
            ASSERT_EQ(added, before.IsFull() ? 0 : 1) << BoardText(before);
        }
        bool any_x = false;
        for (const Cell cell : kBoardOrder)
            any_x = any_x || before.Shows(cell, Mark::X);
        if (any_x) {
            ASSERT_NE(reply, Reply::kNone) << "corners and triggers cover every cell";
        }
        // No reply must also mean no side effects: the board stays as it was and nothing is
        // announced.
        if (reply == Reply::kNone) {
            ASSERT_EQ(rig.board, before);
            ASSERT_TRUE(rig.announcer.announcements().empty());
        }
    }
}

}  // namespace
}  // namespace trimorra
