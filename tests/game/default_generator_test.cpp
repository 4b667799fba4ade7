#include "default_generator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "random_draws.h"

namespace trimorra {
namespace {

// Upper bound of chi-square with df degrees of freedom that a fair source passes with
// probability 1 - 1e-6 (Wilson-Hilferty approximation). The seeds are fixed, so a pass is
// a fixed fact about this generator, not a matter of luck on each run.
double ChiSquareBound(std::size_t df) {
    constexpr double kZ = 4.753;  // one-sided normal quantile of 1e-6
    const double d = static_cast<double>(df);
    const double a = 2.0 / (9.0 * d);
    return d * std::pow(1.0 - a + kZ * std::sqrt(a), 3.0);
}

double ChiSquare(const std::vector<std::size_t>& counts, const std::vector<double>& chances,
                 std::size_t samples) {
    double sum = 0.0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const double expected = chances[i] * static_cast<double>(samples);
        const double diff = static_cast<double>(counts[i]) - expected;
        sum += diff * diff / expected;
    }
    return sum;
}

TEST(DefaultGeneratorTest, ValuesLieOnTheTwentyFourBitGridInsideZeroToOne) {
    DefaultGenerator generator;
    generator.Reseed(36000.25f);
    for (int i = 0; i < 1 << 20; ++i) {
        const float r = generator.Next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        const float scaled = r * 0x1p24f;
        ASSERT_EQ(scaled, std::floor(scaled)) << r;
    }
}

TEST(DefaultGeneratorTest, EqualSeedsGiveEqualStreamsAndCloseSeedsDifferentOnes) {
    DefaultGenerator a;
    DefaultGenerator b;
    a.Reseed(50000.5f);
    b.Reseed(50000.5f);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Next(), b.Next());
    }
    // Two clock readings one float step apart, as two quick moves late in the day give.
    a.Reseed(80000.0f);
    b.Reseed(std::nextafter(80000.0f, 90000.0f));
    EXPECT_NE(a.Next(), b.Next());
}

// One long stream from a fixed seed, in 256 equal bins.
TEST(DefaultGeneratorTest, OneStreamIsUniformByChiSquare) {
    constexpr std::size_t kBins = 256;
    constexpr std::size_t kSamples = std::size_t{1} << 22;
    DefaultGenerator generator;
    generator.Reseed(12345.678f);
    std::vector<std::size_t> counts(kBins);
    for (std::size_t i = 0; i < kSamples; ++i) {
        ++counts[static_cast<std::size_t>(generator.Next() * kBins)];
    }
    const std::vector<double> chances(kBins, 1.0 / kBins);
    EXPECT_LT(ChiSquare(counts, chances, kSamples), ChiSquareBound(kBins - 1));
}

// The game reseeds before every move and uses the first draw or two, so what matters is the
// first value after each of many clock readings that follow each other closely. Checked
// through the picks, against their chances.
TEST(DefaultGeneratorTest, FirstDrawsAfterSuccessiveClockSeedsGiveThePicksChances) {
    constexpr std::size_t kSamples = std::size_t{1} << 20;
    struct Case {
        int count;
        std::vector<double> chances;
    };
    const std::array<Case, 2> cases = {{
        {3, {0.25, 0.5, 0.25}},
        {8, {1.0 / 14, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 14}},
    }};
    for (const Case& c : cases) {
        DefaultGenerator generator;
        std::vector<std::size_t> counts(c.chances.size());
        float seed = 30000.0f;  // 1/512 s steps: every float from here on
        for (std::size_t i = 0; i < kSamples; ++i) {
            generator.Reseed(seed);
            seed = std::nextafter(seed, 86400.0f);
            ++counts[static_cast<std::size_t>(PickFromDraw(c.count, generator.Next()) - 1)];
        }
        EXPECT_LT(ChiSquare(counts, c.chances, kSamples), ChiSquareBound(c.chances.size() - 1))
            << "count " << c.count;
    }
}

}  // namespace
}  // namespace trimorra
