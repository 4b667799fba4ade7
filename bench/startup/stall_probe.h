#pragma once

#include <X11/Xlib.h>

#include <atomic>
#include <thread>

#include "x_client.h"

namespace trimorra::bench {

// Pings a window's program (_NET_WM_PING, which a Qt program answers from its event loop) on
// a connection and a thread of its own, every millisecond while it runs, and keeps the longest
// time a ping waited for its answer: the longest the event loop took no X event. The helper
// pauses it just before each input it sends (the handling of the player's own action is not a
// stall) and resumes it once the action has been answered; a ping still out at a pause is not
// counted.
class StallProbe {
public:
    explicit StallProbe(Window window);
    ~StallProbe();
    StallProbe(const StallProbe&) = delete;
    StallProbe& operator=(const StallProbe&) = delete;

    void Pause();
    void Resume();
    // The longest answered wait, in ms, over every stretch the probe ran; 0 when none.
    double LongestMs() const;

private:
    void Loop();
    void SendPing(long serial);
    long ReadAnswers();  // the serial of the last answer read, or -1

    testing::XClient x_;
    Window window_;
    std::atomic<long> epoch_{0};  // odd while running
    std::atomic<bool> stop_{false};
    std::atomic<double> longestMs_{0};
    std::thread thread_;
};

}  // namespace trimorra::bench
