#include "draw_script.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "random_draws.h"

namespace trimorra {
namespace {

using testing::DrawScript;

// Between them the values give every pick of 3 and every pick of 8, each value a different
// pair: no outcome is missed and none is played twice for nothing.
TEST(DrawScriptTest, ValuesCoverEveryPairOfPicksOnce) {
    std::set<std::pair<int, int>> pairs;
    std::set<int> threes;
    std::set<int> eights;
    for (const float r : DrawScript::Values()) {
        const int three = PickFromDraw(3, r);
        const int eight = PickFromDraw(8, r);
        pairs.insert({three, eight});
        threes.insert(three);
        eights.insert(eight);
    }
    EXPECT_EQ(pairs.size(), DrawScript::kValueCount);
    EXPECT_EQ(threes, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(eights, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// A consumer that draws once and then, on the first two values, once more: the script must
// play each first value, and under the two each second value, exactly once.
TEST(DrawScriptTest, PlaysEverySequenceOfTheDrawsARunMakes) {
    DrawScript script;
    script.Restart();
    std::set<std::vector<float>> runs;
    std::size_t count = 0;
    const auto& values = DrawScript::Values();
    do {
        std::vector<float> run = {script.Next()};
        if (run[0] == values[0] || run[0] == values[1]) {
            run.push_back(script.Next());
        }
        runs.insert(run);
        ++count;
    } while (script.Advance());
    EXPECT_EQ(count, 8 + 2 * DrawScript::kValueCount);
    EXPECT_EQ(runs.size(), count);
}

TEST(DrawScriptTest, LaterDrawsCycleThroughAllValues) {
    DrawScript script;
    script.Restart();
    for (std::size_t i = 0; i < DrawScript::kBranchingDraws; ++i) {
        script.Next();
    }
    for (std::size_t i = 0; i < DrawScript::kValueCount; ++i) {
        EXPECT_EQ(script.Next(), DrawScript::Values()[i]);
    }
}

}  // namespace
}  // namespace trimorra
