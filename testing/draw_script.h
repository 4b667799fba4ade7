#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "random_draws.h"

namespace trimorra::testing {

// A generator that plays every sequence of draws that matters, one sequence per run.
//
// The draw values stand for the ten pairs (pick of 3, pick of 8) that one r can give, so
// every value covers one outcome of either pick size and together they cover all outcomes of
// both. The first kBranchingDraws draws of a run branch over all ten; later draws (only the
// edge reply's repeated draws on an unchanged board get there) cycle through the ten, so that
// a run whose board has a free candidate ends within ten more draws.
class DrawScript final : public Generator {
public:
    static constexpr std::size_t kValueCount = 10;
    static constexpr std::size_t kBranchingDraws = 2;

    static const std::array<float, kValueCount>& Values();

    // Goes back to the first sequence.
    void Restart();
    // Prepares the next run; false once every sequence has been played.
    bool Advance();

    void Reseed(float seed) override;
    float Next() override;

    std::size_t reseeds() const { return reseeds_; }
    std::size_t draws() const { return draws_; }

private:
    std::vector<std::size_t> choices_;
    std::size_t draws_ = 0;
    std::size_t reseeds_ = 0;
};

}  // namespace trimorra::testing
