/*
 * Keeps one Xlib connection from constructor to destructor and sends its requests about windows
 * through it. A property is looked up by name: Intern turns the name into an atom, ReadProperty
 * fetches the raw items, and ReadLongs or ReadText accept them only in their own format. Pings are
 * client messages, so ListenForPingAnswers has to run before SendPing for the answers to reach
 * this connection, where AsPingAnswer picks them out of the other events. A vanished window gives
 * an empty result only after IgnoreXErrors, because Xlib's default handler ends the process.
 */
#include "x_client.h"

#include <poll.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace trimorra::testing {

namespace {

int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// The format is the number of bits per item, and bytes holds the items as Xlib lays them out in
// memory: three 32-bit items fill 24 bytes where a long has 8.
struct Property {
    int format = 0;
    unsigned long count = 0;
    std::vector<unsigned char> bytes;
};

// Reads at most 65536 units of four bytes, 256 KiB, from the start of the property. A missing
// property still returns Success, so only the type None tells it apart from an empty one.
std::optional<Property> ReadProperty(Display* display, Window window, Atom name) {
    Atom type = None;
    Property property;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, name, 0, 1L << 16, False, AnyPropertyType, &type,
                           &property.format, &property.count, &after, &data) != Success ||
        type == None) {
        return std::nullopt;
    }
    // Xlib hands 32-bit items back as longs, whatever their size on the wire.
    const std::size_t itemSize =
        property.format == 32 ? sizeof(long) : static_cast<std::size_t>(property.format / 8);
    property.bytes.assign(data, data + property.count * itemSize);
    XFree(data);
    return property;
}

}  // namespace

XClient::XClient(const char* program) : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", program);
        std::exit(2);
    }
    root_ = XDefaultRootWindow(display_);
}

XClient::~XClient() {
    XCloseDisplay(display_);
}

Atom XClient::Intern(const char* name) {
    if (auto known = atoms_.find(name); known != atoms_.end()) {
        return known->second;
    }
    // False has the server create an atom it doesn't know yet, so asking for a name that no
    // program has used is no error.
    const Atom atom = XInternAtom(display_, name, False);
    atoms_.emplace(name, atom);
    return atom;
}

std::vector<long> XClient::ReadLongs(Window window, const char* property) {
    auto read = ReadProperty(display_, window, Intern(property));
    if (!read || read->format != 32) {
        return {};
    }
    std::vector<long> values(read->count);
    // An empty property has no storage on either side, and memcpy takes no null pointer.
    if (!values.empty()) {
        std::memcpy(values.data(), read->bytes.data(), read->bytes.size());
    }
    return values;
}

std::string XClient::ReadText(Window window, const char* property) {
    auto read = ReadProperty(display_, window, Intern(property));
    if (!read || read->format != 8) {
        return {};
    }
    return {read->bytes.begin(), read->bytes.end()};
}

std::string XClient::Title(Window window) {
    std::string title = ReadText(window, "_NET_WM_NAME");
    return title.empty() ? ReadText(window, "WM_NAME") : title;
}

std::optional<pid_t> XClient::Pid(Window window) {
    const std::vector<long> pid = ReadLongs(window, "_NET_WM_PID");
    if (pid.empty()) {
        return std::nullopt;
    }
    return static_cast<pid_t>(pid.front());
}

std::optional<XClient::TreeNode> XClient::Node(Window window) {
    Window root = None;
    TreeNode node{None, {}};
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, window, &root, &node.parent, &children, &count)) {
        return std::nullopt;
    }
    // A window without children leaves a null pointer and a count of 0, which makes an empty
    // range.
    node.children.assign(children, children + count);
    XFree(children);
    return node;
}

std::vector<Window> XClient::Children(Window window) {
    auto node = Node(window);
    return node ? std::move(node->children) : std::vector<Window>{};
}

void XClient::SendMessage(Window target, Window window, const char* type,
                          std::initializer_list<long> data, long mask) {
    // Zeroed first, so the items that the caller leaves out go out as 0. The message has room for
    // five longs and the copy below doesn't check, so data must hold no more.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Intern(type);
    event.xclient.format = 32;
    std::copy(data.begin(), data.end(), event.xclient.data.l);
    XSendEvent(display_, target, False, mask, &event);
    XFlush(display_);
}

void XClient::ListenForPingAnswers() {
    // Qt hears of changes of the root itself, other toolkits of its children.
    XSelectInput(display_, root_, StructureNotifyMask | SubstructureNotifyMask);
    // Waits until the server has handled the selection, so that an answer to a ping sent next
    // can't come before it.
    XSync(display_, False);
}

void XClient::SendPing(Window window, long timestamp, long tag) {
    SendMessage(
        window, window, "WM_PROTOCOLS",
        {static_cast<long>(Intern("_NET_WM_PING")), timestamp, static_cast<long>(window), tag});
}

std::optional<XClient::PingAnswer> XClient::AsPingAnswer(const XEvent& event) {
    // The type is tested first because the xclient member of the event union means something only
    // for a ClientMessage. Items 1 and 3 are the timestamp and tag where SendPing put them.
    if (event.type != ClientMessage || event.xclient.message_type != Intern("WM_PROTOCOLS") ||
        static_cast<Atom>(event.xclient.data.l[0]) != Intern("_NET_WM_PING")) {
        return std::nullopt;
    }
    return PingAnswer{event.xclient.data.l[1], event.xclient.data.l[3]};
}

bool XClient::WaitReadable(double timeoutMs) {
    XFlush(display_);
    if (timeoutMs <= 0) {
        return false;
    }
    pollfd fd{XConnectionNumber(display_), POLLIN, 0};
    // Rounded up, so 0.2 ms waits 1 ms instead of returning at once. Only the socket is watched:
    // events that Xlib has already read into its queue don't wake it. A failed poll counts as
    // nothing came.
    return poll(&fd, 1, static_cast<int>(std::ceil(timeoutMs))) > 0;
}

// The handler belongs to the whole process, not to one connection.
void IgnoreXErrors() {
    XSetErrorHandler(IgnoreError);
}

}  // namespace trimorra::testing
