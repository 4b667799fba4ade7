#pragma once

#include "random_draws.h"

namespace trimorra {

// The machine's wall clock in local time. As a float the value keeps about 1/128 s of
// fraction late in the day, which sets how often two quick moves get the same seed.
class SystemClock final : public Clock {
public:
    float SecondsSinceMidnight() override;
};

}  // namespace trimorra
