#include "random_draws.h"

#include <cassert>
#include <cmath>

namespace trimorra {
namespace {

// Round half to even without depending on the floating-point environment's rounding mode,
// which std::nearbyint would follow.
double RoundHalfToEven(double x) {
    const double below = std::floor(x);
    const double excess = x - below;
    if (excess > 0.5) {
        return below + 1.0;
    }
    if (excess < 0.5) {
        return below;
    }
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace

std::int16_t PickFromDraw(int count, float r) {
    assert(count == kCornerPickCount || count == kEdgePickCount);
    assert(r >= 0.0f && r < 1.0f);
    // Exact in double for every float r from 1/16 up; below that x stays under 1.5 anyway.
    const double x = static_cast<double>(count - 1) * static_cast<double>(r) + 1.0;
    double n = RoundHalfToEven(x);
    // A generator that broke its contract (r outside [0, 1), NaN) must still not send the
    // callers past the ends of their tables.
    if (!(n >= 1.0)) {
        n = 1.0;
    }
    if (n > static_cast<double>(count)) {
        n = static_cast<double>(count);
    }
    return static_cast<std::int16_t>(n);
}

void RandomDraws::ReseedFromClock() {
    generator_.Reseed(clock_.SecondsSinceMidnight());
}

std::int16_t RandomDraws::RandomPick(int count) {
    return PickFromDraw(count, generator_.Next());
}

}  // namespace trimorra
