#include "game.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "board_notation.h"
#include "default_generator.h"
#include "fakes.h"
#include "system_clock.h"

namespace trimorra {
namespace {

using testing::ParseBoard;

using testing::DrawFor;

// A whole game click by click, the computer's first answer scripted, then the next game's
// first click.
TEST(GameTest, PlaysTheSampleGameClickByClick) {
    testing::ScriptedClock clock({1.0f});
    // The lone X on b2 is answered with candidate 1 (a2); the next game's corner X on c3 with
    // the centre.
    testing::ScriptedGenerator generator({DrawFor(8, 1), DrawFor(3, 2)});
    testing::RecordingAnnouncer announcer;
    Game game(announcer, clock, generator);
    announcer.Watch(game.board());
    EXPECT_EQ(game.board(), Board{}) << "the computer never moves first";

    struct Click {
        Cell cell;
        std::string_view after;
        std::string_view announced;
        std::string_view shown;  // the board behind the announcement
    };
    const std::vector<Click> clicks = {
        {Cell::b2, ".O./.X./...", "", ""}, {Cell::a1, "XO./.X./..O", "", ""},
        {Cell::c1, "XO./OX./X.O", "", ""}, {Cell::a3, ".../.../...", kPlayerWinText, "XOX/OX./X.O"},
        {Cell::c3, ".../.O./..X", "", ""},
    };
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const Click& click = clicks[i];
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
    EXPECT_EQ(generator.draws_used(), 2u);
    EXPECT_FALSE(generator.overrun());
    EXPECT_EQ(clock.reads(), clicks.size()) << "one reseed per click, the winning one included";
}

// With the real clock and generator the first answer is one O on a free cell.
TEST(GameTest, RealClockAndGeneratorAnswerTheFirstClick) {
    SystemClock clock;
    DefaultGenerator generator;
    testing::RecordingAnnouncer announcer;
    Game game(announcer, clock, generator);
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
