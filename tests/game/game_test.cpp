#include "game.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "board_notation.h"
#include "default_generator.h"
#include "fakes.h"
#include "row_name.h"
#include "system_clock.h"

namespace trimorra {
namespace {

using testing::ParseBoard;

using testing::DrawFor;

struct Click {
    Cell cell;
    std::string_view after;
    std::string_view announced;
    std::string_view shown;  // the board behind the announcement
};

// Whole games click by click, the computer's random answers scripted.
struct GameRow {
    std::string_view name;
    std::vector<float> draws;
    std::vector<Click> clicks;
};

class PlayedGameTest : public ::testing::TestWithParam<GameRow> {};

TEST_P(PlayedGameTest, PlaysClickByClick) {
    const GameRow& row = GetParam();
    testing::ScriptedClock clock({1.0f});
    testing::ScriptedGenerator generator(row.draws);
    testing::RecordingAnnouncer announcer;
    testing::SilentListener listener;
    Game game(announcer, listener, clock, generator);
    announcer.Watch(game.board());
    EXPECT_EQ(game.board(), Board{}) << "the computer never moves first";
    for (std::size_t i = 0; i < row.clicks.size(); ++i) {
        const Click& click = row.clicks[i];
        SCOPED_TRACE("click " + std::to_string(i + 1) + " on " + std::string(Name(click.cell)));
        announcer.Clear();
        game.CellClick(click.cell);
        EXPECT_EQ(game.board(), ParseBoard(click.after));
        if (click.announced.empty()) {
            EXPECT_TRUE(announcer.announcements().empty());
        } else {
            ASSERT_EQ(announcer.announcements().size(), 1u);
            EXPECT_EQ(announcer.announcements()[0].text, click.announced);
            EXPECT_EQ(announcer.announcements()[0].board, ParseBoard(click.shown));
        }
    }
    EXPECT_EQ(generator.draws_used(), row.draws.size());
    EXPECT_FALSE(generator.overrun());
    EXPECT_EQ(clock.reads(), row.clicks.size()) << "one reseed per click, the winning one included";
}

INSTANTIATE_TEST_SUITE_P(
    Games, PlayedGameTest,
    ::testing::Values(
        // The lone X on b2 is answered with candidate 1 (a2); the next game's corner X on c3
        // with the centre.
        GameRow{"SampleGameAndTheNextGamesFirstClick",
                {DrawFor(8, 1), DrawFor(3, 2)},
                {
                    {Cell::b2, ".O./.X./...", "", ""},
                    {Cell::a1, "XO./.X./..O", "", ""},
                    {Cell::c1, "XO./OX./X.O", "", ""},
                    {Cell::a3, ".../.../...", kPlayerWinText, "XOX/OX./X.O"},
                    {Cell::c3, ".../.O./..X", "", ""},
                }},
        // The corner X on a1 is answered with the centre, then with a2. With X on a1, c1 and
        // c2 both column 1 and row c wait for a block: the scan takes column 1 first.
        GameRow{"BlockScanTakesColumn1BeforeRowC",
                {DrawFor(3, 2), DrawFor(3, 1)},
                {
                    {Cell::a1, "X../.O./...", "", ""},
                    {Cell::c2, "XO./.O./.X.", "", ""},
                    {Cell::c1, "XO./OO./XX.", "", ""},
                }}),
    testing::RowName());

// With the real clock and generator the first answer is one O on a free cell.
TEST(GameTest, RealClockAndGeneratorAnswerTheFirstClick) {
    SystemClock clock;
    DefaultGenerator generator;
    testing::RecordingAnnouncer announcer;
    testing::SilentListener listener;
    Game game(announcer, listener, clock, generator);
    game.CellClick(Cell::b2);
    int os = 0;
    for (const Cell cell : kBoardOrder) {
        os += game.board().Shows(cell, Mark::O) ? 1 : 0;
        EXPECT_FALSE(game.board().Shows(cell, Mark::O) && game.board().Shows(cell, Mark::X));
    }
    EXPECT_EQ(os, 1);
    EXPECT_TRUE(game.board().Shows(Cell::b2, Mark::X));
    EXPECT_TRUE(announcer.announcements().empty());
}

}  // namespace
}  // namespace trimorra
