#pragma once

#include <array>
#include <cstddef>

#include "random_draws.h"

// A clock and a generator whose draws are known in advance. After every reseed the draws run
// 0, 0.3, 0.6, 0.9 and round again: the first pick of a move is always number 1 (the corner
// reply's row neighbour, the edge reply's first candidate a2), and a redraw moves on to
// another number, so the edge reply always finds a free candidate.
class FixedClock final : public trimorra::Clock {
public:
    float SecondsSinceMidnight() override { return 0.0f; }
};

class FixedGenerator final : public trimorra::Generator {
public:
    void Reseed(float /*seed*/) override { next_ = 0; }
    float Next() override {
        const float r = kDraws[next_];
        next_ = (next_ + 1) % kDraws.size();
        return r;
    }

private:
    static constexpr std::array<float, 4> kDraws = {0.0f, 0.3f, 0.6f, 0.9f};
    std::size_t next_ = 0;
};
