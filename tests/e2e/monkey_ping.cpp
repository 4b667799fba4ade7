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
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "x_client.h"

namespace {

using trimorra::testing::XClient;

bool windowGone = false;

int NoteError(Display*, XErrorEvent* error) {
    windowGone = windowGone || error->error_code == BadWindow;
    return 0;
}

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Waits for the answer tagged `tag` (the window manager pings too); returns false once the
// deadline (NowMs) has passed.
bool AwaitAnswer(XClient& x, long tag, double deadline) {
    for (;;) {
        while (XPending(x.display()) > 0) {
            XEvent event;
            XNextEvent(x.display(), &event);
            if (auto answer = x.AsPingAnswer(event); answer && answer->tag == tag) {
                return true;
            }
        }
        const double left = deadline - NowMs();
        if (left <= 0 || windowGone) {
            return false;
        }
        x.WaitReadable(left);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: monkey_ping ID TIMEOUT_MS\n", stderr);
        return 2;
    }
    XClient x("monkey_ping");
    XSetErrorHandler(NoteError);
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const double timeout = std::atof(argv[2]);
    x.ListenForPingAnswers();
    const long tag = static_cast<long>(getpid());
    const double start = NowMs();
    x.SendPing(window, CurrentTime, tag);
    XSync(x.display(), False);  // a window that is gone shows now
    const bool answered = AwaitAnswer(x, tag, start + timeout);
    if (answered) {
        std::printf("%.1f\n", NowMs() - start);
    }
    return answered ? 0 : windowGone ? 2 : 1;
}
