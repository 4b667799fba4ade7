#pragma once

#include <cstdint>

#include "random_draws.h"

namespace trimorra {

// SplitMix64: one 64-bit word of state, so the reseed before every computer move costs next
// to nothing.
//
// Reseed takes the seed's IEEE-754 bit pattern (not its rounded integer value, so seeds a
// fraction of a second apart differ), zero-extends it to 64 bits and passes it through the
// SplitMix64 mixing function; the result is the state. Equal seeds therefore give equal
// streams, and neighbouring seeds give unrelated ones.
//
// Next returns the top 24 bits of the following output times 2^-24: every multiple of 2^-24
// in [0, 1), equally likely, never 1.
class DefaultGenerator final : public Generator {
public:
    void Reseed(float seed) override;
    float Next() override;

private:
    std::uint64_t state_ = 0;
};

}  // namespace trimorra
