// monkey_ping: asks a window's program whether it still answers, as a window manager does to
// find a hung program, and waits for the answer.
//
//   monkey_ping ID TIMEOUT_MS
//       sends _NET_WM_PING to the window and waits for the program to send it back to the
//       root window. Prints the time it took in ms and exits with 0; exits with 1 when no
//       answer came within TIMEOUT_MS, with 2 when the window is gone.
//
// The program answers from its event loop, after every event that reached it before the
// ping; so an answer also means that the input sent before has been handled.

#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool windowGone = false;

int NoteError(Display*, XErrorEvent* error) {
    windowGone = windowGone || error->error_code == BadWindow;
    return 0;
}

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Ping {
    Atom protocols;
    Atom ping;
    long stamp;  // lets this ping's answer be told from the window manager's own pings
};

void Send(Display* display, Window window, const Ping& ping) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = ping.protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping.ping);
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = static_cast<long>(window);
    event.xclient.data.l[3] = ping.stamp;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

bool IsAnswer(const XEvent& event, const Ping& ping) {
    return event.type == ClientMessage && event.xclient.message_type == ping.protocols &&
           static_cast<Atom>(event.xclient.data.l[0]) == ping.ping &&
           event.xclient.data.l[3] == ping.stamp;
}

// Waits for the answer; returns false once the deadline (NowMs) has passed.
bool AwaitAnswer(Display* display, const Ping& ping, double deadline) {
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (IsAnswer(event, ping)) {
                return true;
            }
        }
        const double left = deadline - NowMs();
        if (left <= 0 || windowGone) {
            return false;
        }
        pollfd readable{ConnectionNumber(display), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left) + 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: monkey_ping ID TIMEOUT_MS\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("monkey_ping: cannot open the display\n", stderr);
        return 2;
    }
    XSetErrorHandler(NoteError);
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const double timeout = std::atof(argv[2]);
    // The program sends its answer to the root window, to those that listen for changes of
    // the root itself (Qt) or of its children (other toolkits).
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask | SubstructureNotifyMask);
    const Ping ping{XInternAtom(display, "WM_PROTOCOLS", False),
                    XInternAtom(display, "_NET_WM_PING", False), static_cast<long>(getpid())};
    const double start = NowMs();
    Send(display, window, ping);
    const bool answered = AwaitAnswer(display, ping, start + timeout);
    if (answered) {
        std::printf("%.1f\n", NowMs() - start);
    }
    XCloseDisplay(display);
    return answered ? 0 : windowGone ? 2 : 1;
}
