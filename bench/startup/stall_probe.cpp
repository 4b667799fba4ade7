#include "stall_probe.h"

#include <poll.h>

#include "monotonic.h"

namespace trimorra::bench {

namespace {

constexpr double kPeriodMs = 1.0;

}  // namespace

StallProbe::StallProbe(Window window) : x_("damage_wait"), window_(window) {
    x_.ListenForPingAnswers();
    thread_ = std::thread([this] { Loop(); });
}

StallProbe::~StallProbe() {
    stop_ = true;
    thread_.join();
}

void StallProbe::Pause() {
    if (epoch_ % 2 == 1) {
        ++epoch_;
    }
}

void StallProbe::Resume() {
    if (epoch_ % 2 == 0) {
        ++epoch_;
    }
}

double StallProbe::LongestMs() const {
    return longestMs_;
}

// The serial goes in the timestamp field, which the answer carries back.
void StallProbe::SendPing(long serial) {
    x_.SendPing(window_, serial, 0);
}

long StallProbe::ReadAnswers() {
    long last = -1;
    while (XPending(x_.display()) > 0) {
        XEvent event;
        XNextEvent(x_.display(), &event);
        if (auto answer = x_.AsPingAnswer(event)) {
            last = answer->timestamp;
        }
    }
    return last;
}

// One ping out at a time: the next goes a period after the answer, so a stall shows as one
// long wait rather than a pile of pings answered together.
void StallProbe::Loop() {
    long serial = 0;
    long sentEpoch = -1;
    double sentAt = 0;
    bool out = false;
    while (!stop_) {
        const long epoch = epoch_;
        if (out && epoch != sentEpoch) {
            out = false;  // paused or resumed meanwhile: that wait is not the loop's own
        }
        if (!out && epoch % 2 == 1) {
            SendPing(++serial);
            sentEpoch = epoch;
            sentAt = NowMs();
            out = true;
        }
        x_.WaitReadable(kPeriodMs);
        const long answered = ReadAnswers();
        if (out && answered == serial && epoch_ == sentEpoch) {
            const double waited = NowMs() - sentAt;
            if (waited > longestMs_) {
                longestMs_ = waited;
            }
            out = false;
            poll(nullptr, 0, static_cast<int>(kPeriodMs));
        }
    }
}

}  // namespace trimorra::bench
