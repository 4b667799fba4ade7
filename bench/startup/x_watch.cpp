/*
 * Turns the raw events of one X connection into a queue of map, unmap and drawing reports with
 * times. Drain empties the connection through Translate, which also starts tracking new windows,
 * and Next hands out the queue from the front. The input methods pause the probe before they send
 * anything, and the probe stays paused until ActionAnswered. Pixel copies can be taken and
 * compared alongside, without touching the queue.
 */
#include "x_watch.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>

#include "monotonic.h"
#include "stall_probe.h"

namespace trimorra::bench {

void ImageDeleter::operator()(XImage* image) const {
    XDestroyImage(image);
}

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "damage_wait: %s\n", what);
    std::exit(2);
}

}  // namespace

XWatch::XWatch() : x_("damage_wait") {
    int errorBase = 0;
    if (!XDamageQueryExtension(x_.display(), &damageEventBase_, &errorBase)) {
        Fail("the X server has no DAMAGE extension");
    }
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(x_.display(), &errorBase, &errorBase, &major, &minor)) {
        Fail("the X server has no XTEST extension");
    }
    // Windows come and go while we watch them (a message box, a frame the window manager
    // drops); a request about one that is gone is no reason to stop measuring.
    testing::IgnoreXErrors();
    // PropertyChangeMask is there for WaitForWindowManager: a property set on the root makes the
    // connection readable and ends its wait.
    XSelectInput(x_.display(), x_.Root(), SubstructureNotifyMask | PropertyChangeMask);
    // The round trip puts the selection in force before the constructor returns, so a window
    // created afterwards is reported.
    XSync(x_.display(), False);
}

// The damage object is made as soon as the window exists, before it can be mapped, so that
// its very first drawing is reported.
void XWatch::Track(Window window) {
    // Selected before the map state is asked for below: a map falling between the two requests
    // then still arrives as an event.
    XSelectInput(x_.display(), window, StructureNotifyMask);
    damages_[window] = XDamageCreate(x_.display(), window, XDamageReportNonEmpty);
    // A busy helper may read the creation late; a map it was too late to hear of is
    // reported all the same (a second report of a map does no harm).
    XWindowAttributes attributes;
    // A status of 0 means the window is already gone and the attributes were not filled in.
    if (XGetWindowAttributes(x_.display(), window, &attributes) != 0 &&
        attributes.map_state != IsUnmapped) {
        queued_.push_back(Seen{Seen::Kind::Mapped, window, NowMs()});
    }
}

std::optional<Seen> XWatch::Translate(const XEvent& event) {
    // Read before the branches, since Track makes a round trip to the server that would otherwise
    // delay the time.
    const double at = NowMs();
    if (event.type == CreateNotify && event.xcreatewindow.parent == x_.Root()) {
        Track(event.xcreatewindow.window);
    } else if (event.type == MapNotify && event.xmap.event == event.xmap.window) {
        // The server reports a top-level window's map twice, to the root's selection and to the
        // window's own; the test keeps only the latter.
        return Seen{Seen::Kind::Mapped, event.xmap.window, at};
    } else if (event.type == UnmapNotify && event.xunmap.event == event.xunmap.window) {
        return Seen{Seen::Kind::Unmapped, event.xunmap.window, at};
    } else if (event.type == DestroyNotify && event.xdestroywindow.event == x_.Root()) {
        damages_.erase(event.xdestroywindow.window);
    } else if (event.type == damageEventBase_ + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        // Report level "non-empty": subtracting re-arms the object for the next drawing.
        XDamageSubtract(x_.display(), damage.damage, None, None);
        return Seen{Seen::Kind::Damaged, damage.drawable, at};
    }
    return std::nullopt;
}

bool XWatch::WaitReadable(double deadline) {
    // Turns a point in time into a duration: with a deadline of 1500 and NowMs at 1480, the wait
    // is 20 ms.
    return x_.WaitReadable(deadline - NowMs());
}

void XWatch::Drain(bool keepDamage) {
    while (XPending(x_.display()) > 0) {
        XEvent event;
        XNextEvent(x_.display(), &event);
        if (auto seen = Translate(event)) {
            if (keepDamage || seen->kind != Seen::Kind::Damaged) {
                queued_.push_back(*seen);
            }
        }
    }
}

std::optional<Seen> XWatch::Next(double deadline) {
    for (;;) {
        // Drained before waiting, because events Xlib has already read into its own queue no
        // longer make the connection readable. Reports at hand are therefore returned even when
        // the deadline has passed.
        Drain(true);
        if (!queued_.empty()) {
            const Seen seen = queued_.front();
            queued_.pop_front();
            return seen;
        }
        if (!WaitReadable(deadline)) {
            return std::nullopt;
        }
    }
}

void XWatch::ForgetDamage() {
    for (const auto& [window, damage] : damages_) {
        XDamageSubtract(x_.display(), damage, None, None);
    }
    // After this round trip, the notifications sent before the subtractions are in Xlib's queue,
    // where Drain discards them; the erase then removes drawings queued earlier. Maps and unmaps
    // stay for Next.
    XSync(x_.display(), False);
    Drain(false);
    std::erase_if(queued_, [](const Seen& seen) { return seen.kind == Seen::Kind::Damaged; });
}

bool XWatch::RootHasProperty(Atom property) {
    int count = 0;
    Atom* atoms = XListProperties(x_.display(), x_.Root(), &count);
    bool found = false;
    for (int i = 0; i < count; ++i) {
        found = found || atoms[i] == property;
    }
    if (atoms != nullptr) {
        XFree(atoms);
    }
    return found;
}

bool XWatch::WaitForWindowManager(double deadline) {
    const Atom check = x_.Intern("_NET_SUPPORTING_WM_CHECK");
    while (!RootHasProperty(check)) {
        if (!WaitReadable(deadline)) {
            return false;
        }
        // Takes the events that ended the wait, so that the next wait is for new ones; maps and
        // unmaps stay queued.
        Drain(false);
    }
    return true;
}

void XWatch::MovePointer(Window window, int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child = None;
    // XTest moves the pointer in root coordinates: for a window whose origin is at (100, 50), the
    // point (10, 20) becomes (110, 70).
    XTranslateCoordinates(x_.display(), window, x_.Root(), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(x_.display(), XDefaultScreen(x_.display()), rootX, rootY, CurrentTime);
    XFlush(x_.display());
}

void XWatch::MovePointerAway() {
    XTestFakeMotionEvent(x_.display(), XDefaultScreen(x_.display()), 0, 0, CurrentTime);
    XFlush(x_.display());
}

void XWatch::SetProbe(StallProbe* probe) {
    probe_ = probe;
}

void XWatch::PauseProbe() {
    if (probe_ != nullptr) {
        probe_->Pause();
    }
}

void XWatch::ActionAnswered() {
    if (probe_ != nullptr) {
        // A StallProbe starts out paused, so this also sets it running the first time if nothing
        // else has resumed it.
        probe_->Resume();
    }
}

void XWatch::Click() {
    PauseProbe();
    // The button goes down wherever the pointer stands, so MovePointer has to come first.
    XTestFakeButtonEvent(x_.display(), Button1, True, CurrentTime);
    XTestFakeButtonEvent(x_.display(), Button1, False, CurrentTime);
    XFlush(x_.display());
}

void XWatch::PressReturn(Window focus) {
    PauseProbe();
    // The window manager usually focuses a new modal box itself; making sure costs nothing.
    XSetInputFocus(x_.display(), focus, RevertToPointerRoot, CurrentTime);
    const KeyCode key = XKeysymToKeycode(x_.display(), XK_Return);
    XTestFakeKeyEvent(x_.display(), key, True, CurrentTime);
    XTestFakeKeyEvent(x_.display(), key, False, CurrentTime);
    XFlush(x_.display());
}

void XWatch::CloseWindow(Window window) {
    PauseProbe();
    x_.SendMessage(window, window, "WM_PROTOCOLS",
                   {static_cast<long>(x_.Intern("WM_DELETE_WINDOW")), CurrentTime});
}

Image XWatch::Grab(Window window, int x, int y, int width, int height) {
    // XGetImage gives null when the request fails, for instance on an unmapped window. The Image
    // is then empty and must not be dereferenced for SamePixels.
    return Image(XGetImage(x_.display(), window, x, y, static_cast<unsigned>(width),
                           static_cast<unsigned>(height), XAllPlanes(), ZPixmap));
}

bool XWatch::SamePixels(XImage& a, XImage& b) {
    // Equal sizes keep every read of b below inside its bounds.
    if (a.width != b.width || a.height != b.height) {
        return false;
    }
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (XGetPixel(&a, x, y) != XGetPixel(&b, x, y)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace trimorra::bench
