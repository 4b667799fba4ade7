// x_probe: the few questions the end-to-end tests ask the X server, in one small program so
// that the tests need nothing beyond Xlib and xdotool.
//
//   x_probe windows          every named window: id, viewable, pid, client x y w h, name
//   x_probe props ID         min/max size hints, _NET_WM_STATE, WM_STATE, _NET_FRAME_EXTENTS
//                            (left right top bottom), WM_TRANSIENT_FOR (0: none), both names,
//                            _MOTIF_WM_HINTS (five words), _NET_WM_ALLOWED_ACTIONS
//   x_probe grab ID FILE     the window's client area as it is on screen, as a binary PPM
//   x_probe stacking         the managed windows from bottom to top (_NET_CLIENT_LIST_STACKING)
//   x_probe tree-stacking    the same from the order of the frames on the screen, for a
//                            manager that keeps that list in the order of mapping (fluxbox)
//   x_probe active           the window that has the focus (_NET_ACTIVE_WINDOW), or 0
//   x_probe close ID         asks the window manager to close the window (_NET_CLOSE_WINDOW),
//                            as a click on its close box or a taskbar's "Close" does

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "x_client.h"

namespace {

using trimorra::testing::XClient;

struct ClientArea {
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    bool viewable = false;
};

std::optional<ClientArea> Locate(XClient& x, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x.display(), window, &attributes)) {
        return std::nullopt;
    }
    ClientArea area;
    Window child = None;
    if (!XTranslateCoordinates(x.display(), window, x.Root(), 0, 0, &area.x, &area.y, &child)) {
        return std::nullopt;
    }
    area.width = static_cast<unsigned>(attributes.width);
    area.height = static_cast<unsigned>(attributes.height);
    area.viewable = attributes.map_state == IsViewable;
    return area;
}

void ListTree(XClient& x, Window window) {
    std::string name = x.Title(window);
    auto area = Locate(x, window);
    if (!name.empty() && area) {
        std::printf("%lu\t%d\t%ld\t%d\t%d\t%u\t%u\t%s\n", window, area->viewable ? 1 : 0,
                    static_cast<long>(x.Pid(window).value_or(-1)), area->x, area->y, area->width,
                    area->height, name.c_str());
    }
    for (Window child : x.Children(window)) {
        ListTree(x, child);
    }
}

void PrintStacking(XClient& x) {
    std::vector<long> stacking = x.ReadLongs(x.Root(), "_NET_CLIENT_LIST_STACKING");
    // xfwm4 leaves the stacking list empty while it manages a single window.
    if (std::vector<long> clients = x.ReadLongs(x.Root(), "_NET_CLIENT_LIST");
        stacking.empty() && clients.size() == 1) {
        stacking = clients;
    }
    for (long window : stacking) {
        std::printf("%ld\n", window);
    }
}

// The child of the root that holds the window: its frame, or the window itself.
Window TopLevel(XClient& x, Window window) {
    while (auto node = x.Node(window)) {
        if (node->parent == x.Root() || node->parent == None) {
            return window;
        }
        window = node->parent;
    }
    return None;
}

void PrintTreeStacking(XClient& x) {
    std::vector<long> clients = x.ReadLongs(x.Root(), "_NET_CLIENT_LIST");
    std::vector<Window> frames;
    for (long client : clients) {
        frames.push_back(TopLevel(x, static_cast<Window>(client)));
    }
    for (Window frame : x.Children(x.Root())) {  // from the bottom up
        for (std::size_t c = 0; c < clients.size(); ++c) {
            if (frames[c] == frame) {
                std::printf("%ld\n", clients[c]);
            }
        }
    }
}

void PrintSizeHints(Display* display, Window window) {
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(display, window, &hints, &supplied)) {
        return;
    }
    if (hints.flags & PMinSize) {
        std::printf("min\t%d\t%d\n", hints.min_width, hints.min_height);
    }
    if (hints.flags & PMaxSize) {
        std::printf("max\t%d\t%d\n", hints.max_width, hints.max_height);
    }
}

void PrintAtoms(XClient& x, Window window, const char* key, const char* property) {
    std::printf("%s", key);
    for (long atom : x.ReadLongs(window, property)) {
        char* atomName = XGetAtomName(x.display(), static_cast<Atom>(atom));
        std::printf("\t%s", atomName ? atomName : "?");
        XFree(atomName);
    }
    std::printf("\n");
}

void PrintProps(XClient& x, Window window) {
    PrintSizeHints(x.display(), window);
    PrintAtoms(x, window, "net_wm_state", "_NET_WM_STATE");
    std::vector<long> wmState = x.ReadLongs(window, "WM_STATE");
    static constexpr const char* kStates[] = {"Withdrawn", "Normal", "?", "Iconic"};
    bool known = !wmState.empty() && wmState[0] >= 0 && wmState[0] <= 3;
    std::printf("wm_state\t%s\n", known ? kStates[wmState[0]] : "none");
    std::printf("frame_extents");
    for (long extent : x.ReadLongs(window, "_NET_FRAME_EXTENTS")) {
        std::printf("\t%ld", extent);
    }
    std::printf("\n");
    Window owner = None;
    std::printf("transient_for\t%lu\n",
                XGetTransientForHint(x.display(), window, &owner) ? owner : None);
    std::printf("motif_hints");
    for (long word : x.ReadLongs(window, "_MOTIF_WM_HINTS")) {
        std::printf("\t%#lx", static_cast<unsigned long>(word));
    }
    std::printf("\n");
    PrintAtoms(x, window, "allowed_actions", "_NET_WM_ALLOWED_ACTIONS");
    std::printf("wm_name\t%s\n", x.ReadText(window, "WM_NAME").c_str());
    std::printf("net_wm_name\t%s\n", x.ReadText(window, "_NET_WM_NAME").c_str());
}
unsigned char Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    int shift = std::countr_zero(mask);
    unsigned long value = (pixel & mask) >> shift;
    unsigned long top = mask >> shift;
    return static_cast<unsigned char>(value * 255 / top);
}

bool WritePpm(XImage* image, const char* path) {
    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr) {
        std::perror(path);
        return false;
    }
    std::fprintf(out, "P6\n%d %d\n255\n", image->width, image->height);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            unsigned char rgb[3] = {Channel(pixel, image->red_mask),
                                    Channel(pixel, image->green_mask),
                                    Channel(pixel, image->blue_mask)};
            std::fwrite(rgb, 1, sizeof rgb, out);
        }
    }
    return std::fclose(out) == 0;
}

// Grabs from the root rather than from the window, so the picture is what the player sees,
// whatever lies over the window. A rootless Xwayland has nothing on its root, and the
// compositor shows each window from the window's own picture: that is read there instead.
int Grab(XClient& x, Window window, const char* path) {
    auto area = Locate(x, window);
    if (!area || !area->viewable) {
        std::fprintf(stderr, "x_probe: window %lu is not on screen\n", window);
        return 1;
    }
    XImage* image = XGetImage(x.display(), x.Root(), area->x, area->y, area->width, area->height,
                              AllPlanes, ZPixmap);
    if (image == nullptr && window != x.Root()) {
        image = XGetImage(x.display(), window, 0, 0, area->width, area->height, AllPlanes, ZPixmap);
    }
    if (image == nullptr) {
        std::fprintf(stderr, "x_probe: cannot read the screen at the window\n");
        return 1;
    }
    bool written = WritePpm(image, path);
    XDestroyImage(image);
    return written ? 0 : 1;
}

// As a click on its close box or a taskbar's "Close" does: the request comes from a pager, i.e.
// from the user (2).
void Close(XClient& x, Window window) {
    x.SendMessage(x.Root(), window, "_NET_CLOSE_WINDOW", {CurrentTime, 2},
                  SubstructureRedirectMask | SubstructureNotifyMask);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: x_probe windows | stacking | tree-stacking | active | props ID | grab ID "
                 "FILE | close ID\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    XClient x("x_probe");
    trimorra::testing::IgnoreXErrors();
    std::string command = argv[1];
    Window window = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : None;
    int status = 0;
    if (command == "windows" && argc == 2) {
        ListTree(x, x.Root());
    } else if (command == "stacking" && argc == 2) {
        PrintStacking(x);
    } else if (command == "tree-stacking" && argc == 2) {
        PrintTreeStacking(x);
    } else if (command == "props" && argc == 3) {
        PrintProps(x, window);
    } else if (command == "grab" && argc == 4) {
        status = Grab(x, window, argv[3]);
    } else if (command == "active" && argc == 2) {
        std::vector<long> active = x.ReadLongs(x.Root(), "_NET_ACTIVE_WINDOW");
        std::printf("%ld\n", active.empty() ? 0L : active[0]);
    } else if (command == "close" && argc == 3) {
        Close(x, window);
    } else {
        status = Usage();
    }
    XSync(x.display(), False);
    return status;
}
