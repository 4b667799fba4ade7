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
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Windows come and go while the tests look at them; a question about one that has just
// gone is answered with "nothing", not with the end of the probe.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

struct Property {
    Atom type = None;
    int format = 0;
    std::vector<unsigned char> bytes;
    unsigned long count = 0;
};

std::optional<Property> ReadProperty(Display* display, Window window, const char* name) {
    Atom atom = XInternAtom(display, name, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, atom, 0, 1L << 16, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) != Success ||
        type == None) {
        return std::nullopt;
    }
    // Xlib hands 32-bit items back as longs, whatever their size on the wire.
    std::size_t itemSize = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    Property property{type, format, {}, count};
    property.bytes.assign(data, data + count * itemSize);
    XFree(data);
    return property;
}

std::vector<long> ReadLongs(Display* display, Window window, const char* name) {
    auto property = ReadProperty(display, window, name);
    if (!property || property->format != 32) {
        return {};
    }
    std::vector<long> values(property->count);
    std::memcpy(values.data(), property->bytes.data(), property->bytes.size());
    return values;
}

std::string ReadText(Display* display, Window window, const char* name) {
    auto property = ReadProperty(display, window, name);
    if (!property || property->format != 8) {
        return {};
    }
    return {property->bytes.begin(), property->bytes.end()};
}

std::string WindowName(Display* display, Window window) {
    std::string name = ReadText(display, window, "_NET_WM_NAME");
    return name.empty() ? ReadText(display, window, "WM_NAME") : name;
}

struct ClientArea {
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    bool viewable = false;
};

std::optional<ClientArea> Locate(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        return std::nullopt;
    }
    ClientArea area;
    Window child = None;
    if (!XTranslateCoordinates(display, window, XDefaultRootWindow(display), 0, 0, &area.x, &area.y,
                               &child)) {
        return std::nullopt;
    }
    area.width = static_cast<unsigned>(attributes.width);
    area.height = static_cast<unsigned>(attributes.height);
    area.viewable = attributes.map_state == IsViewable;
    return area;
}

void ListTree(Display* display, Window window) {
    std::string name = WindowName(display, window);
    auto area = Locate(display, window);
    if (!name.empty() && area) {
        std::vector<long> pid = ReadLongs(display, window, "_NET_WM_PID");
        std::printf("%lu\t%d\t%ld\t%d\t%d\t%u\t%u\t%s\n", window, area->viewable ? 1 : 0,
                    pid.empty() ? -1L : pid[0], area->x, area->y, area->width, area->height,
                    name.c_str());
    }
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) {
        return;
    }
    for (unsigned i = 0; i < count; ++i) {
        ListTree(display, children[i]);
    }
    XFree(children);
}

void PrintStacking(Display* display) {
    Window root = XDefaultRootWindow(display);
    std::vector<long> stacking = ReadLongs(display, root, "_NET_CLIENT_LIST_STACKING");
    // xfwm4 leaves the stacking list empty while it manages a single window.
    if (std::vector<long> clients = ReadLongs(display, root, "_NET_CLIENT_LIST");
        stacking.empty() && clients.size() == 1) {
        stacking = clients;
    }
    for (long window : stacking) {
        std::printf("%ld\n", window);
    }
}

// The child of the root that holds the window: its frame, or the window itself.
Window TopLevel(Display* display, Window window) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    while (XQueryTree(display, window, &root, &parent, &children, &count)) {
        XFree(children);
        if (parent == root || parent == None) {
            return window;
        }
        window = parent;
    }
    return None;
}

void PrintTreeStacking(Display* display) {
    Window root = XDefaultRootWindow(display);
    std::vector<long> clients = ReadLongs(display, root, "_NET_CLIENT_LIST");
    std::vector<Window> frames;
    for (long client : clients) {
        frames.push_back(TopLevel(display, static_cast<Window>(client)));
    }
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) {
        return;
    }
    for (unsigned i = 0; i < count; ++i) {  // from the bottom up
        for (std::size_t c = 0; c < clients.size(); ++c) {
            if (frames[c] == children[i]) {
                std::printf("%ld\n", clients[c]);
            }
        }
    }
    XFree(children);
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

void PrintAtoms(Display* display, Window window, const char* key, const char* property) {
    std::printf("%s", key);
    for (long atom : ReadLongs(display, window, property)) {
        char* atomName = XGetAtomName(display, static_cast<Atom>(atom));
        std::printf("\t%s", atomName ? atomName : "?");
        XFree(atomName);
    }
    std::printf("\n");
}

void PrintProps(Display* display, Window window) {
    PrintSizeHints(display, window);
    PrintAtoms(display, window, "net_wm_state", "_NET_WM_STATE");
    std::vector<long> wmState = ReadLongs(display, window, "WM_STATE");
    static constexpr const char* kStates[] = {"Withdrawn", "Normal", "?", "Iconic"};
    bool known = !wmState.empty() && wmState[0] >= 0 && wmState[0] <= 3;
    std::printf("wm_state\t%s\n", known ? kStates[wmState[0]] : "none");
    std::printf("frame_extents");
    for (long extent : ReadLongs(display, window, "_NET_FRAME_EXTENTS")) {
        std::printf("\t%ld", extent);
    }
    std::printf("\n");
    Window owner = None;
    std::printf("transient_for\t%lu\n",
                XGetTransientForHint(display, window, &owner) ? owner : None);
    std::printf("motif_hints");
    for (long word : ReadLongs(display, window, "_MOTIF_WM_HINTS")) {
        std::printf("\t%#lx", static_cast<unsigned long>(word));
    }
    std::printf("\n");
    PrintAtoms(display, window, "allowed_actions", "_NET_WM_ALLOWED_ACTIONS");
    std::printf("wm_name\t%s\n", ReadText(display, window, "WM_NAME").c_str());
    std::printf("net_wm_name\t%s\n", ReadText(display, window, "_NET_WM_NAME").c_str());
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
int Grab(Display* display, Window window, const char* path) {
    auto area = Locate(display, window);
    if (!area || !area->viewable) {
        std::fprintf(stderr, "x_probe: window %lu is not on screen\n", window);
        return 1;
    }
    XImage* image = XGetImage(display, XDefaultRootWindow(display), area->x, area->y, area->width,
                              area->height, AllPlanes, ZPixmap);
    if (image == nullptr && window != XDefaultRootWindow(display)) {
        image = XGetImage(display, window, 0, 0, area->width, area->height, AllPlanes, ZPixmap);
    }
    if (image == nullptr) {
        std::fprintf(stderr, "x_probe: cannot read the screen at the window\n");
        return 1;
    }
    bool written = WritePpm(image, path);
    XDestroyImage(image);
    return written ? 0 : 1;
}

void Close(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // the request comes from a pager, i.e. from the user
    XSendEvent(display, XDefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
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
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x_probe: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    std::string command = argv[1];
    Window window = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : None;
    int status = 0;
    if (command == "windows" && argc == 2) {
        ListTree(display, XDefaultRootWindow(display));
    } else if (command == "stacking" && argc == 2) {
        PrintStacking(display);
    } else if (command == "tree-stacking" && argc == 2) {
        PrintTreeStacking(display);
    } else if (command == "props" && argc == 3) {
        PrintProps(display, window);
    } else if (command == "grab" && argc == 4) {
        status = Grab(display, window, argv[3]);
    } else if (command == "active" && argc == 2) {
        std::vector<long> active =
            ReadLongs(display, XDefaultRootWindow(display), "_NET_ACTIVE_WINDOW");
        std::printf("%ld\n", active.empty() ? 0L : active[0]);
    } else if (command == "close" && argc == 3) {
        Close(display, window);
    } else {
        status = Usage();
    }
    XSync(display, False);
    XCloseDisplay(display);
    return status;
}
