#include "default_generator.h"

#include <bit>

namespace trimorra {
namespace {

constexpr std::uint64_t kGoldenGamma = 0x9e3779b97f4a7c15;

// The SplitMix64 output function (Steele, Lea and Flood, "Fast splittable pseudorandom number
// generators", 2014).
constexpr std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

}  // namespace

void DefaultGenerator::Reseed(float seed) {
    state_ = Mix(std::bit_cast<std::uint32_t>(seed));
}

float DefaultGenerator::Next() {
    state_ += kGoldenGamma;
    const std::uint64_t top24 = Mix(state_) >> 40;
    return static_cast<float>(top24) * 0x1p-24f;
}

}  // namespace trimorra
