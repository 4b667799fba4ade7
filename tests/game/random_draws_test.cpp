/*
 * Checks how a draw r from 0 up to but excluding 1 becomes a pick from 1 to count, for the counts
 * 3 and 8. Hand-written rows probe the floats at and next to each boundary, then a sweep runs all
 * 2^24 multiples of 2^-24 against tables of exact fractions. The last tests cover refused
 * arguments and RandomDraws, which joins a clock and a generator to the same mapping.
 */
#include "random_draws.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "fakes.h"
#include "row_name.h"

namespace trimorra {
namespace {

struct DrawRow {
    std::string_view name;
    int count;
    float r;
    int pick;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of DrawRow.
// Hexfloat keeps neighbouring floats apart that would look alike in short decimal.
void PrintTo(const DrawRow& row, std::ostream* out) {
    *out << "count " << row.count << ", r = " << std::hexfloat << row.r << std::defaultfloat;
}

class PickFromDrawTest : public ::testing::TestWithParam<DrawRow> {};

TEST_P(PickFromDrawTest, GivesThePickOfTheIntervalThatHoldsR) {
    EXPECT_EQ(PickFromDraw(GetParam().count, GetParam().r), GetParam().pick)
        << "r = " << GetParam().r;
}

float Below(float r) {
    return std::nextafter(r, 0.0f);
}
float Above(float r) {
    return std::nextafter(r, 1.0f);
}
// The float nearest to a boundary that is not a float lies on one side of it; these are the
// floats on either side.
float FloatBelow(double boundary) {
    // The comparison is made in double, which holds every float exactly. For 1/14 the nearest
    // float lies above, so FloatAbove returns it as it is and FloatBelow steps down once.
    const float f = static_cast<float>(boundary);
    return static_cast<double>(f) < boundary ? f : Below(f);
}
float FloatAbove(double boundary) {
    const float f = static_cast<float>(boundary);
    return static_cast<double>(f) > boundary ? f : Above(f);
}

const float kLargestBelowOne = Below(1.0f);

// The expected picks equal 1 + (count - 1) * r rounded to the nearest integer, ties to even. For
// count 3, r = 0.25 gives 1.5 and r = 0.75 gives 2.5, both pick 2; for count 8, r = 0.5 gives 4.5,
// pick 4.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, PickFromDrawTest,
    ::testing::Values(
        DrawRow{"Three_Zero", 3, 0.0f, 1}, DrawRow{"Three_BelowQuarter", 3, Below(0.25f), 1},
        DrawRow{"Three_QuarterIsHalfwayToEven", 3, 0.25f, 2}, DrawRow{"Three_Half", 3, 0.5f, 2},
        DrawRow{"Three_ThreeQuartersIsHalfwayToEven", 3, 0.75f, 2},
        DrawRow{"Three_AboveThreeQuarters", 3, Above(0.75f), 3},
        DrawRow{"Three_LargestBelowOne", 3, kLargestBelowOne, 3}, DrawRow{"Eight_Zero", 8, 0.0f, 1},
        DrawRow{"Eight_Smallest", 8, std::numeric_limits<float>::denorm_min(), 1},
        DrawRow{"Eight_BelowOneFourteenth", 8, FloatBelow(1.0 / 14), 1},
        DrawRow{"Eight_AboveOneFourteenth", 8, FloatAbove(1.0 / 14), 2},
        DrawRow{"Eight_BelowThreeFourteenths", 8, FloatBelow(3.0 / 14), 2},
        DrawRow{"Eight_AboveThreeFourteenths", 8, FloatAbove(3.0 / 14), 3},
        DrawRow{"Eight_BelowFiveFourteenths", 8, FloatBelow(5.0 / 14), 3},
        DrawRow{"Eight_AboveFiveFourteenths", 8, FloatAbove(5.0 / 14), 4},
        DrawRow{"Eight_HalfIsHalfwayToEven", 8, 0.5f, 4},
        DrawRow{"Eight_BelowHalf", 8, Below(0.5f), 4},
        DrawRow{"Eight_AboveHalf", 8, Above(0.5f), 5},
        DrawRow{"Eight_BelowNineFourteenths", 8, FloatBelow(9.0 / 14), 5},
        DrawRow{"Eight_AboveNineFourteenths", 8, FloatAbove(9.0 / 14), 6},
        DrawRow{"Eight_BelowElevenFourteenths", 8, FloatBelow(11.0 / 14), 6},
        DrawRow{"Eight_AboveElevenFourteenths", 8, FloatAbove(11.0 / 14), 7},
        DrawRow{"Eight_BelowThirteenFourteenths", 8, FloatBelow(13.0 / 14), 7},
        DrawRow{"Eight_AboveThirteenFourteenths", 8, FloatAbove(13.0 / 14), 8},
        DrawRow{"Eight_LargestBelowOne", 8, kLargestBelowOne, 8}),
    testing::RowName());

// The table of picks as intervals of r, bounds as fractions: (low, high) with their ends.
struct Interval {
    int pick;
    std::int64_t low_num, low_den;
    bool low_closed;
    std::int64_t high_num, high_den;
    bool high_closed;
    // The width of the interval, high minus low: for pick 2 of 3 it is 3/4 - 1/4 = 1/2.
    std::int64_t chance_num, chance_den;
};

constexpr std::array<Interval, 3> kThreeTable = {{
    {1, 0, 1, true, 1, 4, false, 1, 4},
    {2, 1, 4, true, 3, 4, true, 1, 2},
    {3, 3, 4, false, 1, 1, false, 1, 4},
}};

// Of the inner bounds only 1/2 is a multiple of 2^-24, so only there does the closed or open end
// decide a pick in the sweep.
constexpr std::array<Interval, 8> kEightTable = {{
    {1, 0, 1, true, 1, 14, false, 1, 14},
    {2, 1, 14, true, 3, 14, false, 1, 7},
    {3, 3, 14, true, 5, 14, false, 1, 7},
    {4, 5, 14, true, 1, 2, true, 1, 7},
    {5, 1, 2, false, 9, 14, false, 1, 7},
    {6, 9, 14, true, 11, 14, false, 1, 7},
    {7, 11, 14, true, 13, 14, false, 1, 7},
    {8, 13, 14, true, 1, 1, false, 1, 14},
}};

constexpr std::int64_t kGrid = std::int64_t{1} << 24;

// Whether r = k / 2^24 lies in the interval, compared exactly in integers.
bool Holds(const Interval& interval, std::int64_t k) {
    // Both sides are multiplied by low_den * 2^24, which keeps the sign and avoids rounding. With
    // k = 2^22 and a low bound of 1/4 the result is 0, so a closed end takes it and an open one
    // does not.
    const std::int64_t low = k * interval.low_den - interval.low_num * kGrid;
    const std::int64_t high = k * interval.high_den - interval.high_num * kGrid;
    return (interval.low_closed ? low >= 0 : low > 0) &&
           (interval.high_closed ? high <= 0 : high < 0);
}

// The table must be ordered by pick, since row pick - 1 is looked up. The function must return
// void because FAIL returns from it, ending the sweep at the first wrong value.
template <std::size_t N>
void SweepEveryGeneratorValue(int count, const std::array<Interval, N>& table) {
    // Slot 0 stays unused so that a pick is its own index.
    std::array<std::int64_t, N + 1> counts{};
    for (std::int64_t k = 0; k < kGrid; ++k) {
        // Exact for every k, as 24 bits fit a float's significand and the scaling is by a power of
        // two.
        const float r = static_cast<float>(k) * 0x1p-24f;
        const int pick = PickFromDraw(count, r);
        // Plain tests in the loop: sixteen million assertion objects would be the slow part.
        if (pick < 1 || pick > count || !Holds(table[static_cast<std::size_t>(pick - 1)], k)) {
            FAIL() << "r = " << k << " / 2^24 gave " << pick;
        }
        ++counts[static_cast<std::size_t>(pick)];
    }
    // On the grid each pick comes up within one value of its chance.
    for (const Interval& interval : table) {
        // Both sides are scaled by chance_den to stay in integers. Pick 2 of 3 owns both its ends
        // and so gets 2^23 + 1 values: scaled exceeds ideal by 2, just within the allowed 2.
        const std::int64_t ideal = kGrid * interval.chance_num;
        const std::int64_t scaled =
            counts[static_cast<std::size_t>(interval.pick)] * interval.chance_den;
        EXPECT_LE(std::abs(scaled - ideal), interval.chance_den) << "pick " << interval.pick;
    }
}

TEST(PickFromDrawTest, EveryValueOfTheGeneratorsGridFallsInItsPicksIntervalForThree) {
    SweepEveryGeneratorValue(3, kThreeTable);
}

TEST(PickFromDrawTest, EveryValueOfTheGeneratorsGridFallsInItsPicksIntervalForEight) {
    SweepEveryGeneratorValue(8, kEightTable);
}

// With NDEBUG defined the macro merely runs the statement and expects no death.
TEST(PickFromDrawDeathTest, RefusesOtherCountsInDebugBuilds) {
    EXPECT_DEBUG_DEATH(PickFromDraw(4, 0.5f), "count");
    EXPECT_DEBUG_DEATH(PickFromDraw(3, 1.0f), "r");
}

TEST(RandomDrawsTest, ReseedsWithTheClocksExactValueAndDrawsOncePerPick) {
    testing::ScriptedClock clock({43210.5078125f});
    testing::ScriptedGenerator generator({0.8f, 0.0f, 0.5f});
    RandomDraws draws(clock, generator);
    draws.ReseedFromClock();
    EXPECT_EQ(draws.RandomPick(3), 3);
    EXPECT_EQ(draws.RandomPick(8), 1);
    EXPECT_EQ(draws.RandomPick(8), 4);
    using Event = testing::ScriptedGenerator::Event;
    // The full event list is compared, so an extra reseed or a second draw for one pick would fail
    // even if the picks came out right.
    const std::vector<Event> expected = {
        {true, 43210.5078125f}, {false, 0.8f}, {false, 0.0f}, {false, 0.5f}};
    EXPECT_EQ(generator.events(), expected);
    EXPECT_FALSE(generator.overrun());
}

}  // namespace
}  // namespace trimorra
