#include "system_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace trimorra {
namespace {

constexpr double kDay = 86400.0;

// Local time of day from the C library, whole seconds.
double LocalSecondsNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

TEST(SystemClockTest, GivesTheLocalTimeOfDay) {
    SystemClock clock;
    const double before = LocalSecondsNow();
    const double seconds = clock.SecondsSinceMidnight();
    EXPECT_GE(seconds, 0.0);
    EXPECT_LE(seconds, kDay + 1.0);  // a leap second may run past midnight
    // Within two seconds of the C library's reading, also across midnight.
    const double diff = std::fabs(seconds - before);
    EXPECT_LT(std::min(diff, kDay - diff), 2.0);
}

TEST(SystemClockTest, KeepsTheFractionOfTheSecond) {
    SystemClock clock;
    bool fraction_seen = false;
    for (int i = 0; i < 200 && !fraction_seen; ++i) {
        const float seconds = clock.SecondsSinceMidnight();
        fraction_seen = seconds != std::floor(seconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(fraction_seen);
}

}  // namespace
}  // namespace trimorra
