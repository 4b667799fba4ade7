#pragma once

#include <cstdint>

namespace trimorra {

// The time of day, in seconds since local midnight, fraction included.
class Clock {
public:
    virtual ~Clock() = default;
    virtual float SecondsSinceMidnight() = 0;
};

// A pseudo-random source of single-precision values uniform on [0, 1), never 1.
class Generator {
public:
    virtual ~Generator() = default;
    virtual void Reseed(float seed) = 0;
    virtual float Next() = 0;
};

// The only two pick sizes the computer uses: the corner reply's three cells and the edge
// reply's eight candidates.
inline constexpr int kCornerPickCount = 3;
inline constexpr int kEdgePickCount = 8;

// Turns one draw r of the generator into a pick number from 1 to count (3 or 8), the two end
// numbers coming up half as often as each number between them: (count - 1) * r + 1 in double
// precision, rounded to the nearest integer with halfway cases going to the even one.
std::int16_t PickFromDraw(int count, float r);

// The computer's random draws: reseeded from the clock at the start of every computer move.
class RandomDraws {
public:
    RandomDraws(Clock& clock, Generator& generator) : clock_(clock), generator_(generator) {}

    void ReseedFromClock();
    // One draw of the generator; count must be 3 or 8.
    std::int16_t RandomPick(int count);

private:
    Clock& clock_;
    Generator& generator_;
};

}  // namespace trimorra
