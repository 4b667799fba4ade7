#pragma once

#include "random_draws.h"

// A clock and a generator that always give the same value, so the computer's replies are
// known in advance. r = 0 makes every pick number 1: the corner reply's row neighbour, the edge
// reply's first candidate (a2).
class FixedClock final : public trimorra::Clock {
public:
    float SecondsSinceMidnight() override { return 0.0f; }
};

class FixedGenerator final : public trimorra::Generator {
public:
    void Reseed(float /*seed*/) override {}
    float Next() override { return 0.0f; }
};
