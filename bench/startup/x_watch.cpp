/*
 * Turns raw X events into a queue of Seen records and sends synthetic input over the same
 * connection. Drain empties the connection through Translate, which starts tracking new windows,
 * re-arms damage objects and yields at most one record per event. Next hands the records out in
 * order and sleeps in WaitReadable only when none is left. Requests about vanished windows fail
 * quietly, so the queries answer with 0, an empty string or a null image. Click, PressReturn and
 * CloseWindow pause the probe, if one is set, before they send anything.
 */
#include "x_watch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "monotonic.h"
#include "stall_probe.h"

namespace trimorra::bench {

namespace {

// Windows come and go while we watch them (a message box, a frame the window manager
// drops); a request about one that is gone is no reason to stop measuring.
int IgnoreError(Display*, XErrorEvent*) {
    // Xlib's default handler would end the process; the value returned here is ignored.
    return 0;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "damage_wait: %s\n", what);
    std::exit(2);
}

}  // namespace

// Frees the pixel data along with the structure. unique_ptr skips the deleter for a null image.
void ImageDeleter::operator()(XImage* image) const {
    XDestroyImage(image);
}

XWatch::XWatch() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
        Fail("cannot open the display named by DISPLAY");
    }
    int errorBase = 0;
    if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase)) {
        Fail("the X server has no DAMAGE extension");
    }
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_, &errorBase, &errorBase, &major, &minor)) {
        Fail("the X server has no XTEST extension");
    }
    XSetErrorHandler(IgnoreError);
    root_ = XDefaultRootWindow(display_);
    // Substructure events announce new top-level windows; property changes wake
    // WaitForWindowManager. The sync makes sure the server has the selection before the
    // constructor returns, so a window created afterwards is reported.
    XSelectInput(display_, root_, SubstructureNotifyMask | PropertyChangeMask);
    XSync(display_, False);
}

XWatch::~XWatch() {
    XCloseDisplay(display_);
}

// The damage object is made as soon as the window exists, before it can be mapped, so that
// its very first drawing is reported.
void XWatch::Track(Window window) {
    XSelectInput(display_, window, StructureNotifyMask);
    damages_[window] = XDamageCreate(display_, window, XDamageReportNonEmpty);
    // A busy helper may read the creation late; a map it was too late to hear of is
    // reported all the same (a second report of a map does no harm).
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, window, &attributes) != 0 &&
        attributes.map_state != IsUnmapped) {
        queued_.push_back(Seen{Seen::Kind::Mapped, window, NowMs()});
    }
}

std::optional<Seen> XWatch::Translate(const XEvent& event) {
    // Taken before any request below, so the time spent handling the event is not added to the
    // reading.
    const double at = NowMs();
    if (event.type == CreateNotify && event.xcreatewindow.parent == root_) {
        // Produces no record itself, but Track may queue a Mapped one directly.
        Track(event.xcreatewindow.window);
    } else if (event.type == MapNotify && event.xmap.event == event.xmap.window) {
        // A map of a root child arrives twice, once through the selection on the root and once
        // through the one on the window. Taking only the window's own copy avoids duplicates and
        // still works after a window manager has reparented the window into a frame.
        return Seen{Seen::Kind::Mapped, event.xmap.window, at};
    } else if (event.type == UnmapNotify && event.xunmap.event == event.xunmap.window) {
        return Seen{Seen::Kind::Unmapped, event.xunmap.window, at};
    } else if (event.type == DestroyNotify && event.xdestroywindow.event == root_) {
        damages_.erase(event.xdestroywindow.window);
    } else if (event.type == damageEventBase_ + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        // Report level "non-empty": subtracting re-arms the object for the next drawing.
        XDamageSubtract(display_, damage.damage, None, None);
        return Seen{Seen::Kind::Damaged, damage.drawable, at};
    }
    return std::nullopt;
}

bool XWatch::WaitReadable(double deadline) {
    // Requests still in Xlib's buffer would otherwise not reach the server while this thread
    // sleeps, and their effects could not wake it.
    XFlush(display_);
    const double left = deadline - NowMs();
    if (left <= 0) {
        return false;
    }
    pollfd fd{XConnectionNumber(display_), POLLIN, 0};
    // Rounded up because poll takes whole milliseconds: 0.3 ms left becomes 1, where truncation
    // would give 0 and return at once. The wait can therefore overrun the deadline by less than a
    // millisecond. A timeout and a poll error both give false.
    return poll(&fd, 1, static_cast<int>(std::ceil(left))) > 0;
}

void XWatch::Drain(bool keepDamage) {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (auto seen = Translate(event)) {
            // Dropped drawings have still been through Translate, so their damage objects are
            // re-armed; maps and unmaps are kept for Next in either mode.
            if (keepDamage || seen->kind != Seen::Kind::Damaged) {
                queued_.push_back(*seen);
            }
        }
    }
}

std::optional<Seen> XWatch::Next(double deadline) {
    for (;;) {
        // Events that have already arrived are returned even when the deadline has passed. A
        // wake-up that yields no record, such as a window's creation, loops back to wait for the
        // same deadline.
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
    // The order matters: subtracting re-arms every object, the sync brings in all notifications
    // the server sent up to then, and only then are the drawings discarded, first those on the
    // connection, then those queued earlier. Without the sync, an old notification could arrive
    // later and pass for a new drawing.
    for (const auto& [window, damage] : damages_) {
        XDamageSubtract(display_, damage, None, None);
    }
    XSync(display_, False);
    Drain(false);
    std::erase_if(queued_, [](const Seen& seen) { return seen.kind == Seen::Kind::Damaged; });
}

pid_t XWatch::PidOf(Window window) {
    const Atom property = XInternAtom(display_, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display_, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        // A missing property or one of another type yields no items, so pid stays 0.
        if (format == 32 && count == 1) {
            // Xlib hands 32-bit items back as longs.
            pid = static_cast<pid_t>(*reinterpret_cast<const unsigned long*>(data));
        }
        XFree(data);
    }
    return pid;
}

std::string XWatch::TitleOf(Window window) {
    const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length is counted in 32-bit units, so 256 reads at most 1024 bytes of the title; a
    // longer one is cut.
    if (XGetWindowProperty(display_, window, netName, 0, 256, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display_, window, &name) != 0 && name != nullptr) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

bool XWatch::RootHasProperty(Atom property) {
    int count = 0;
    Atom* atoms = XListProperties(display_, root_, &count);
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
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    // Checked before the first wait, so a window manager that is already running is found at once.
    // Windows created meanwhile are tracked by Drain, and their maps stay queued.
    while (!RootHasProperty(check)) {
        if (!WaitReadable(deadline)) {
            return false;
        }
        Drain(false);
    }
    return true;
}

void XWatch::MovePointer(Window window, int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child = None;
    // XTest moves the pointer in root coordinates, so the window's current position is asked for
    // on each call.
    XTranslateCoordinates(display_, window, root_, x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, XDefaultScreen(display_), rootX, rootY, CurrentTime);
    XFlush(display_);
}

void XWatch::MovePointerAway() {
    XTestFakeMotionEvent(display_, XDefaultScreen(display_), 0, 0, CurrentTime);
    XFlush(display_);
}

void XWatch::SetProbe(StallProbe* probe) {
    // Not owned: the probe must stay alive until it is replaced or set to null.
    probe_ = probe;
}

void XWatch::ActionAnswered() {
    if (probe_ != nullptr) {
        probe_->Resume();
    }
}

void XWatch::Click() {
    if (probe_ != nullptr) {
        probe_->Pause();
    }
    // Acts wherever the pointer stands, so MovePointer comes first. XTest's last argument is a
    // delay in milliseconds; CurrentTime is 0, so press and release follow each other without a
    // pause.
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XFlush(display_);
}

void XWatch::PressReturn(Window focus) {
    if (probe_ != nullptr) {
        probe_->Pause();
    }
    // The window manager usually focuses a new modal box itself; making sure costs nothing.
    XSetInputFocus(display_, focus, RevertToPointerRoot, CurrentTime);
    // XTest takes keycodes, which depend on the keyboard mapping. The key goes to whichever window
    // has the focus, hence the focus request ahead of it on the same connection.
    const KeyCode key = XKeysymToKeycode(display_, XK_Return);
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
    XFlush(display_);
}

void XWatch::CloseWindow(Window window) {
    if (probe_ != nullptr) {
        probe_->Pause();
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window. This only asks: the window may still be mapped on return, so callers wait for the
    // unmap.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

Image XWatch::Grab(Window window, int x, int y, int width, int height) {
    // Null when the server refuses, for example because the window is not viewable or the
    // rectangle reaches outside it. Check for that before dereferencing the result for SamePixels.
    return Image(XGetImage(display_, window, x, y, static_cast<unsigned>(width),
                           static_cast<unsigned>(height), XAllPlanes(), ZPixmap));
}

bool XWatch::SamePixels(XImage& a, XImage& b) {
    if (a.width != b.width || a.height != b.height) {
        return false;
    }
    // Compares pixel values rather than raw memory, so row padding and byte order cannot make
    // equal pictures differ.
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
