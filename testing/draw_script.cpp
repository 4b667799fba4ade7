#include "draw_script.h"

#include <algorithm>

namespace trimorra::testing {
namespace {

// The common refinement of the two pick tables' intervals: every r strictly between two
// neighbouring boundaries gives the same pick of 3 and the same pick of 8.
constexpr std::array<double, DrawScript::kValueCount + 1> kBoundaries = {
    0.0,        1.0 / 14.0, 3.0 / 14.0,  0.25,        5.0 / 14.0, 0.5,
    9.0 / 14.0, 0.75,       11.0 / 14.0, 13.0 / 14.0, 1.0,
};

constexpr std::array<float, DrawScript::kValueCount> MidPoints() {
    std::array<float, DrawScript::kValueCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<float>((kBoundaries[i] + kBoundaries[i + 1]) / 2.0);
    }
    return values;
}

constexpr std::array<float, DrawScript::kValueCount> kValues = MidPoints();

}  // namespace

const std::array<float, DrawScript::kValueCount>& DrawScript::Values() {
    return kValues;
}

void DrawScript::Restart() {
    choices_.clear();
    draws_ = 0;
    reseeds_ = 0;
}

// Odometer over the branching draws that the last run actually made: bump the last one that
// has values left, forget the ones after it.
bool DrawScript::Advance() {
    choices_.resize(std::min(draws_, kBranchingDraws));
    draws_ = 0;
    reseeds_ = 0;
    while (!choices_.empty() && choices_.back() + 1 == kValueCount) {
        choices_.pop_back();
    }
    if (choices_.empty()) {
        return false;
    }
    ++choices_.back();
    return true;
}

void DrawScript::Reseed(float) {
    ++reseeds_;
}

float DrawScript::Next() {
    const std::size_t draw = draws_++;
    if (draw < kBranchingDraws) {
        if (draw == choices_.size()) {
            choices_.push_back(0);
        }
        return kValues[choices_[draw]];
    }
    return kValues[(draw - kBranchingDraws) % kValueCount];
}

}  // namespace trimorra::testing
