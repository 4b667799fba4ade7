#include "desktop/drawn_frame.h"

#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <xcb/xcb.h>

#include "desktop/x_connection.h"

namespace trimorra::ui {

namespace {

// The questions for a window's rectangle on the root, sent together; answered by OnRoot.
struct OnRootQuestions {
    xcb_get_geometry_cookie_t geometry;
    xcb_translate_coordinates_cookie_t place;
};

OnRootQuestions AskOnRoot(xcb_connection_t* c, xcb_window_t window, xcb_window_t root) {
    return {xcb_get_geometry(c, window), xcb_translate_coordinates(c, window, root, 0, 0)};
}

// The window's rectangle in root coordinates, in device pixels, with its X border: some
// managers (fluxbox) draw a frame's outline as the border of the frame window.
std::optional<QRect> OnRoot(xcb_connection_t* c, const OnRootQuestions& asked) {
    auto geometry = Own(xcb_get_geometry_reply(c, asked.geometry, nullptr));
    auto place = Own(xcb_translate_coordinates_reply(c, asked.place, nullptr));
    if (!geometry || !place) {
        return std::nullopt;
    }
    const int border = geometry->border_width;
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height)
        .marginsAdded(QMargins(border, border, border, border));
}

// The ancestor of `window`, whose parent is `parent`, that is a child of the root: the
// manager's frame, or the window itself when nothing holds it.
xcb_window_t OutermostOf(xcb_connection_t* c, xcb_window_t window, xcb_window_t parent,
                         xcb_window_t root) {
    while (parent != XCB_WINDOW_NONE && parent != root) {
        window = parent;
        auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree) {
            return window;
        }
        parent = tree->parent;
    }
    return window;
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
    // Equal rectangles pass this test, so a window that nothing holds gets four zero margins.
    if (!outer.contains(client)) {
        return std::nullopt;
    }
    // QRect's right and bottom are the last pixels inside, one less than left plus width; the
    // difference of two such edges is still exact.
    const QMargins device(client.left() - outer.left(), client.top() - outer.top(),
                          outer.right() - client.right(), outer.bottom() - client.bottom());
    // At scale 1.5 a side of 4 device pixels gives 2.67 and becomes 3; at scale 2 a side of 1
    // gives 0.5 and becomes 1.
    auto up = [scale](int side) { return static_cast<int>(std::ceil(side / scale)); };
    return QMargins(up(device.left()), up(device.top()), up(device.right()), up(device.bottom()));
}

// Each question goes out with the next one that does not need its answer: three round trips
// to the server for a window in a frame, not six.
std::optional<QMargins> DrawnFrame(const QWindow& window) {
    xcb_connection_t* c = XConnection();
    if (c == nullptr || window.handle() == nullptr) {
        return std::nullopt;
    }
    const auto own = static_cast<xcb_window_t>(window.winId());
    const xcb_query_tree_cookie_t asked_tree = xcb_query_tree(c, own);
    const xcb_get_geometry_cookie_t asked_geometry = xcb_get_geometry(c, own);
    auto tree = Own(xcb_query_tree_reply(c, asked_tree, nullptr));
    if (!tree) {
        xcb_discard_reply(c, asked_geometry.sequence);
        return QMargins();
    }
    const OnRootQuestions asked_client = {asked_geometry,
                                          xcb_translate_coordinates(c, own, tree->root, 0, 0)};
    const xcb_window_t outermost = OutermostOf(c, own, tree->parent, tree->root);
    const auto client = OnRoot(c, asked_client);
    const auto outer = outermost == own ? client : OnRoot(c, AskOnRoot(c, outermost, tree->root));
    if (!client || !outer) {
        return QMargins();
    }
    return FrameAround(*client, *outer, window.devicePixelRatio());
}

}  // namespace trimorra::ui
