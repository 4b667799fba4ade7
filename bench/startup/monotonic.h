#pragma once

#include <ctime>

namespace trimorra::bench {

// Milliseconds on the monotonic clock, with sub-millisecond resolution.
inline double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace trimorra::bench
