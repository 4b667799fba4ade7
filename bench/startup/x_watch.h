#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "x_client.h"

namespace trimorra::bench {

class StallProbe;

// What happened on the display, with the monotonic time at which the helper read it.
struct Seen {
    enum class Kind { Mapped, Unmapped, Damaged };
    Kind kind;
    Window window;
    double at;  // milliseconds, as NowMs
};

struct ImageDeleter {
    void operator()(XImage* image) const;
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

// One connection to the X server that watches every new top-level window: it hears when
// each is mapped or unmapped and, through a damage object made the moment the window is
// created, when anything is drawn into it. Waiting is on the connection itself, never a
// sleep-and-look loop, so a reading is late only by the time it takes to deliver one event.
class XWatch {
public:
    XWatch();
    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;

    // The next map, unmap or drawing, or nothing once the deadline (NowMs) has passed.
    std::optional<Seen> Next(double deadline);

    // Forgets every drawing reported or queued so far, so that the next Damaged is new.
    void ForgetDamage();

    // The connection, for the windows' properties.
    testing::XClient& Client() { return x_; }

    // Waits until a window manager has announced itself on the root window.
    bool WaitForWindowManager(double deadline);

    // Synthetic input through XTest; x and y in the window's own coordinates.
    void MovePointer(Window window, int x, int y);
    void MovePointerAway();
    void Click();
    void PressReturn(Window focus);
    // Asks the window's program to close it (WM_DELETE_WINDOW), as its close box does.
    void CloseWindow(Window window);

    // Pauses the probe at every input sent from here on, until ActionAnswered.
    void SetProbe(StallProbe* probe);
    void ActionAnswered();

    // A copy of the pixels the window shows in a rectangle of its own.
    Image Grab(Window window, int x, int y, int width, int height);
    static bool SamePixels(XImage& a, XImage& b);

private:
    void Track(Window window);
    std::optional<Seen> Translate(const XEvent& event);
    bool WaitReadable(double deadline);
    // Reads every event the connection holds; keeps what Next reports, drawings only if asked.
    void Drain(bool keepDamage);
    bool RootHasProperty(Atom property);
    void PauseProbe();

    testing::XClient x_;
    int damageEventBase_ = 0;
    std::map<Window, Damage> damages_;
    std::deque<Seen> queued_;
    StallProbe* probe_ = nullptr;
};

}  // namespace trimorra::bench
