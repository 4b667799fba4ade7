// x_panel: a panel along the bottom of the screen, as a desktop's taskbar is: a dock window
// that reserves its height with a strut, so the window manager takes that band out of the
// screen's available area. Prints its window id once it is mapped and stays until killed.
//
//   x_panel HEIGHT

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>

#include "x_client.h"

namespace {

using trimorra::testing::XClient;

void SetAtom(XClient& x, Window window, const char* property, const char* value) {
    Atom atom = x.Intern(value);
    XChangeProperty(x.display(), window, x.Intern(property), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&atom), 1);
}

// _NET_WM_STRUT_PARTIAL: left, right, top, bottom, then the start and end of each band; the
// older _NET_WM_STRUT, which some managers read instead, holds the first four.
void SetStrut(XClient& x, Window window, long height, long width) {
    long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    XChangeProperty(x.display(), window, x.Intern("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(strut), 12);
    XChangeProperty(x.display(), window, x.Intern("_NET_WM_STRUT"), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(strut), 4);
}

}  // namespace

int main(int argc, char** argv) {
    int height = argc == 2 ? std::atoi(argv[1]) : 0;
    if (height <= 0) {
        std::fprintf(stderr, "usage: x_panel HEIGHT\n");
        return 2;
    }
    XClient x("x_panel");
    Display* display = x.display();
    int screen = XDefaultScreen(display);
    int width = XDisplayWidth(display, screen);
    int top = XDisplayHeight(display, screen) - height;
    Window window =
        XCreateSimpleWindow(display, x.Root(), 0, top, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), 0, 0, XBlackPixel(display, screen));
    XStoreName(display, window, "x-panel");
    SetAtom(x, window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DOCK");
    SetStrut(x, window, height, width);
    XMapWindow(display, window);
    XSync(display, False);
    std::printf("%lu\n", window);
    std::fflush(stdout);
    pause();
    return 0;
}
