#include "system_clock.h"

#include <chrono>
#include <ctime>

namespace trimorra {

float SystemClock::SecondsSinceMidnight() {
    using std::chrono::system_clock;
    const system_clock::time_point now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    const std::chrono::duration<double> fraction = now - system_clock::from_time_t(whole);

    // The time zone (and summer time) comes from the C library; should it fail, the fraction
    // alone is still a usable seed.
    std::tm local{};
    double seconds = fraction.count();
    if (localtime_r(&whole, &local) != nullptr) {
        seconds += local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    }
    return static_cast<float>(seconds);
}

}  // namespace trimorra
