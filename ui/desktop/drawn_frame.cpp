#include "desktop/drawn_frame.h"

#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <xcb/xcb.h>

#include "desktop/x_connection.h"

namespace trimorra::ui {

namespace {

// The ancestor of `window` that is a child of the root: the manager's frame, or the window
// itself when nothing holds it.
xcb_window_t OutermostOf(xcb_connection_t* c, xcb_window_t window) {
    for (;;) {
        auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree || tree->parent == XCB_WINDOW_NONE || tree->parent == tree->root) {
            return window;
        }
        window = tree->parent;
    }
}

// The window's rectangle in root coordinates, in device pixels, with its X border: some
// managers (fluxbox) draw a frame's outline as the border of the frame window.
std::optional<QRect> OnRoot(xcb_connection_t* c, xcb_window_t window) {
    auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry) {
        return std::nullopt;
    }
    auto place = Own(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, geometry->root, 0, 0), nullptr));
    if (!place) {
        return std::nullopt;
    }
    const int border = geometry->border_width;
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height)
        .marginsAdded(QMargins(border, border, border, border));
}

// The manager's list is read at every call: a manager may end and another take its place.
bool Supports(xcb_connection_t* c, xcb_atom_t supported, xcb_atom_t wanted) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto reply = Own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32 || wanted == XCB_ATOM_NONE) {
        return false;
    }
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* last = first + xcb_get_property_value_length(reply.get()) / 4;
    return std::find(first, last, wanted) != last;
}

}  // namespace

bool ManagerStatesFrames() {
    xcb_connection_t* c = XConnection();
    if (c == nullptr) {
        return true;
    }
    // Atoms live as long as the server, and the program keeps one connection: asked once, they
    // spare two round trips at every ending box and every showing of a window.
    static const xcb_atom_t supported = InternAtom(c, "_NET_SUPPORTED");
    static const xcb_atom_t extents = InternAtom(c, "_NET_FRAME_EXTENTS");
    return Supports(c, supported, extents);
}

std::optional<QMargins> FrameAround(QRect client, QRect outer, double scale) {
    if (!outer.contains(client)) {
        return std::nullopt;
    }
    const QMargins device(client.left() - outer.left(), client.top() - outer.top(),
                          outer.right() - client.right(), outer.bottom() - client.bottom());
    auto up = [scale](int side) { return static_cast<int>(std::ceil(side / scale)); };
    return QMargins(up(device.left()), up(device.top()), up(device.right()), up(device.bottom()));
}

std::optional<QMargins> DrawnFrame(const QWindow& window) {
    xcb_connection_t* c = XConnection();
    if (c == nullptr || window.handle() == nullptr) {
        return std::nullopt;
    }
    const auto own = static_cast<xcb_window_t>(window.winId());
    const auto client = OnRoot(c, own);
    const auto outer = OnRoot(c, OutermostOf(c, own));
    if (!client || !outer) {
        return QMargins();
    }
    return FrameAround(*client, *outer, window.devicePixelRatio());
}

}  // namespace trimorra::ui
