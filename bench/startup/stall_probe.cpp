#include "stall_probe.h"

#include <poll.h>
#include <cstdio>
#include <cstdlib>

#include "monotonic.h"

namespace trimorra::bench {

namespace {

constexpr double kPeriodMs = 1.0;

}  // namespace

StallProbe::StallProbe(Window window) : display_(XOpenDisplay(nullptr)), window_(window) {
    if (display_ == nullptr) {
        std::fputs("damage_wait: the stall probe cannot open the display\n", stderr);
        std::exit(2);
    }
    root_ = XDefaultRootWindow(display_);
    protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
    ping_ = XInternAtom(display_, "_NET_WM_PING", False);
    // Qt sends its answer to the root window for whoever listens there for structure changes
    // (the window manager holds the redirection).
    XSelectInput(display_, root_, StructureNotifyMask | SubstructureNotifyMask);
    XSync(display_, False);
    thread_ = std::thread([this] { Loop(); });
}

StallProbe::~StallProbe() {
    stop_ = true;
    thread_.join();
    XCloseDisplay(display_);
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

void StallProbe::SendPing(long serial) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = protocols_;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping_);
    event.xclient.data.l[1] = serial;  // the timestamp field, which the answer carries back
    event.xclient.data.l[2] = static_cast<long>(window_);
    XSendEvent(display_, window_, False, NoEventMask, &event);
    XFlush(display_);
}

long StallProbe::ReadAnswers() {
    long last = -1;
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == ClientMessage && event.xclient.message_type == protocols_ &&
            static_cast<Atom>(event.xclient.data.l[0]) == ping_) {
            last = event.xclient.data.l[1];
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
        pollfd fd{XConnectionNumber(display_), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(kPeriodMs));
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
