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

// Turns one draw r of the generator into a pick number from 1 to count (3 or 8), the two end
// numbers coming up half as often as each number between them.
std::int16_t PickFromDraw(int count, float r);

// The computer's random draws: reseeded from the clock at the start of every computer move.
class RandomDraws {
public:
    RandomDraws(Clock& clock, Generator& generator) : clock_(clock), generator_(generator) {}

    void ReseedFromClock();
    std::int16_t RandomPick(int count);

private:
    Clock& clock_;
    Generator& generator_;
};

}  // namespace trimorra
