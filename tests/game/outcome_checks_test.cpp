/*
 * Runs one outcome check at a time on a board written as text, and compares what follows with a
 * row of a table. The fixture joins the board, the two recording fakes and the turn record given
 * to the checks. Two tests go over the same rows, each calling Run() first: one looks at the
 * announcements and the final board, the other at the report of the ending.
 */
#include "outcome_checks.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "board_notation.h"
#include "fakes.h"
#include "row_name.h"

namespace trimorra {
namespace {

using testing::ParseBoard;

using testing::RecordingAnnouncer;
using Announcement = RecordingAnnouncer::Announcement;

TEST(OutcomeTextsTest, AreTheExactUtf8Texts) {
    // The accented letter is written as its UTF-8 bytes, so the expected text does not depend on
    // how this source is encoded. The ! is no hex digit and so ends the escape before it.
    EXPECT_EQ(kPlayerWinText, "Vous avez gagn\xC3\xA9!");
    EXPECT_EQ(kComputerWinText, "L'ordi est plus fort que vous!");
    EXPECT_EQ(kDrawText, "La Partie est nulle.");
    EXPECT_EQ(kPlayerWinText.size(), 17u) << "16 characters, the e-acute taking two bytes";
    EXPECT_EQ(kComputerWinText.size(), 30u);
    EXPECT_EQ(kDrawText.size(), 20u);
}

enum class Check { kPlayerWin, kComputerWin, kDraw };

struct CheckRow {
    std::string_view name;
    Check check;
    std::string_view board;
    std::string_view announced;  // empty: no announcement
    // The empty board after an ending, and the same as `board` where nothing is announced.
    std::string_view after;
    std::optional<BoardLine> line = std::nullopt;  // told with the ending of a win or a loss
};

class OutcomeChecksTest : public ::testing::TestWithParam<CheckRow> {
protected:
    void Run() {
        board_ = ParseBoard(GetParam().board);
        // Watching starts before the check runs, because each report holds the board and the
        // number of announcements as they were at that moment. Read afterwards, board_ would
        // already be cleared.
        listener_.Watch(board_, announcer_);
        OutcomeChecks checks(board_, announcer_, record_);
        switch (GetParam().check) {
            case Check::kPlayerWin:
                checks.CheckPlayerWin();
                break;
            case Check::kComputerWin:
                checks.CheckComputerWin();
                break;
            case Check::kDraw:
                checks.CheckDraw();
                break;
        }
    }

    // Members are built in this order, so the board and the listener exist before the members that
    // are handed them.
    Board board_;
    RecordingAnnouncer announcer_{&board_};
    testing::RecordingListener listener_;
    TurnRecord record_{listener_};
};

// At most one announcement, made over the board as it was, and the board cleared after it.
TEST_P(OutcomeChecksTest, AnnouncesOverTheBoardThenClearsIt) {
    Run();
    std::vector<Announcement> expected;
    if (!GetParam().announced.empty()) {
        // Parsed again from the row, since the check has cleared board_ by now.
        expected.push_back({std::string(GetParam().announced), ParseBoard(GetParam().board)});
    }
    EXPECT_EQ(announcer_.announcements(), expected);
    EXPECT_EQ(board_, ParseBoard(GetParam().after));
}

// The ending goes into the turn's record before its announcement, with the line announced.
TEST_P(OutcomeChecksTest, TellsTheEndingWithItsLineBeforeTheAnnouncement) {
    Run();
    const auto& reports = listener_.reports();
    if (GetParam().announced.empty()) {
        EXPECT_TRUE(reports.empty());
        return;
    }
    // A wrong count stops the test here, because reports[0] is read below.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].told, testing::RecordingListener::Told::GameEnds);
    EXPECT_EQ(reports[0].board, ParseBoard(GetParam().board));
    EXPECT_EQ(reports[0].announced, 0u) << "told before the announcement";
    ASSERT_TRUE(reports[0].turn.ending);
    EXPECT_EQ(Text(reports[0].turn.ending->outcome), GetParam().announced);
    EXPECT_EQ(reports[0].turn.ending->line, GetParam().line);
}

constexpr std::string_view kEmpty = ".../.../...";
constexpr BoardLine kRowA{{Cell::a1, Cell::a2, Cell::a3}};
constexpr BoardLine kColumn3{{Cell::a3, Cell::b3, Cell::c3}};
constexpr BoardLine kDiagonalFromTopRight{{Cell::a3, Cell::b2, Cell::c1}};

// The same board can end differently by check: XXX/OOX/XOO is a win for CheckPlayerWin, which
// finds row a, but a draw for CheckDraw, which looks only for a free cell. CheckComputerWin puts a
// full board before a line: OOO/XXO/XOX is a draw in spite of row a, while OOO/XX./... is a loss.
// With two lines at once, as in XXX/X../X.., row a is reported and column 1 is not.
INSTANTIATE_TEST_SUITE_P(
    Rows, OutcomeChecksTest,
    ::testing::Values(
        CheckRow{"PlayerWinOnEmptyBoard", Check::kPlayerWin, kEmpty, "", kEmpty},
        CheckRow{"ComputerWinOnEmptyBoard", Check::kComputerWin, kEmpty, "", kEmpty},
        CheckRow{"DrawOnEmptyBoard", Check::kDraw, kEmpty, "", kEmpty},
        CheckRow{"PlayerWinTwoLinesAtOnceAnnouncesOnce", Check::kPlayerWin, "XXX/X../X..",
                 kPlayerWinText, kEmpty, kRowA},
        CheckRow{"PlayerWinLastLineOfTable", Check::kPlayerWin, "O.X/OX./X..", kPlayerWinText,
                 kEmpty, kDiagonalFromTopRight},
        CheckRow{"PlayerWinTwoXOnly", Check::kPlayerWin, "XX./OO./...", "", "XX./OO./..."},
        CheckRow{"PlayerWinReadsXFlagsOnly", Check::kPlayerWin, "OOO/XX./...", "", "OOO/XX./..."},
        CheckRow{"PlayerWinCountsCellsShowingBoth", Check::kPlayerWin, "*X*/.../...",
                 kPlayerWinText, kEmpty, kRowA},
        CheckRow{"ComputerWinLineWithAFreeCell", Check::kComputerWin, "OOO/XX./...",
                 kComputerWinText, kEmpty, kRowA},
        CheckRow{"ComputerWinReadsOFlagsOnly", Check::kComputerWin, "XXX/OO./...", "",
                 "XXX/OO./..."},
        CheckRow{"ComputerWinColumnThree", Check::kComputerWin, "X.O/X.O/..O", kComputerWinText,
                 kEmpty, kColumn3},
        CheckRow{"DrawFullWithoutLine", Check::kDraw, "XOX/XOO/OXX", kDrawText, kEmpty},
        CheckRow{"DrawIgnoresLines", Check::kDraw, "XXX/OOX/XOO", kDrawText, kEmpty},
        CheckRow{"DrawNotWithAFreeCell", Check::kDraw, "XOX/XOO/OX.", "", "XOX/XOO/OX."},
        CheckRow{"ComputerWinFullWithoutLineIsADraw", Check::kComputerWin, "XOX/XOO/OXX", kDrawText,
                 kEmpty},
        CheckRow{"ComputerWinFullWithLineOfOIsOnlyADraw", Check::kComputerWin, "OOO/XXO/XOX",
                 kDrawText, kEmpty},
        CheckRow{"PlayerWinFullWithLineOfXIsAWin", Check::kPlayerWin, "XXX/OOX/XOO", kPlayerWinText,
                 kEmpty, kRowA}),
    testing::RowName());

}  // namespace
}  // namespace trimorra
