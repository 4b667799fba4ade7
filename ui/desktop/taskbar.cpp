#include "desktop/taskbar.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <xcb/xcb.h>

#include "desktop/x_connection.h"

namespace trimorra::ui {

namespace {

// EWMH: the client message's first word says whether to remove (0), add (1) or toggle (2).
constexpr std::uint32_t kNetWmStateAdd = 1;
// EWMH: the request comes from a normal application.
constexpr std::uint32_t kSourceApplication = 1;

struct Atoms {
    xcb_atom_t state;
    xcb_atom_t skipTaskbar;
    xcb_atom_t skipPager;
};

xcb_atom_t Intern(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    auto reply = Own(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

Atoms InternAtoms(xcb_connection_t* c) {
    auto ask = [c](const char* name) {
        return xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    };
    const auto state = ask("_NET_WM_STATE");
    const auto skipTaskbar = ask("_NET_WM_STATE_SKIP_TASKBAR");
    const auto skipPager = ask("_NET_WM_STATE_SKIP_PAGER");
    return {Intern(c, state), Intern(c, skipTaskbar), Intern(c, skipPager)};
}

// The window's own list of states. The length is in atoms: the dozen states the window manager
// standard knows, far over, so that the whole property comes in one request and none of its
// states is dropped on writing.
xcb_get_property_cookie_t AskStates(xcb_connection_t* c, xcb_window_t window, const Atoms& atoms) {
    constexpr std::uint32_t kStateAtoms = 1024;
    return xcb_get_property(c, 0, window, atoms.state, XCB_ATOM_ATOM, 0, kStateAtoms);
}

// An unmapped window announces its state in its own property, which the window manager reads
// when the window is mapped. Qt merges what stands there with its own states before mapping.
void SetStateProperty(xcb_connection_t* c, xcb_window_t window, const Atoms& atoms,
                      xcb_get_property_cookie_t asked) {
    auto reply = Own(xcb_get_property_reply(c, asked, nullptr));
    std::vector<xcb_atom_t> states;
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        states.assign(first, first + xcb_get_property_value_length(reply.get()) / 4);
    }
    for (xcb_atom_t wanted : {atoms.skipTaskbar, atoms.skipPager}) {
        if (std::find(states.begin(), states.end(), wanted) == states.end()) {
            states.push_back(wanted);
        }
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atoms.state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
}

// A mapped window's state belongs to the window manager: it has to be asked by a message to
// the root window.
void RequestState(xcb_connection_t* c, xcb_window_t window, const Atoms& atoms) {
    auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry) {
        return;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atoms.state;
    event.data.data32[0] = kNetWmStateAdd;
    event.data.data32[1] = atoms.skipTaskbar;
    event.data.data32[2] = atoms.skipPager;
    event.data.data32[3] = kSourceApplication;
    xcb_send_event(c, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

// Whether the window manager has the window already: a widget counts as visible from its show
// event on, before Qt maps its native window.
bool IsMapped(xcb_connection_t* c, xcb_get_window_attributes_cookie_t asked) {
    auto reply = Own(xcb_get_window_attributes_reply(c, asked, nullptr));
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

}  // namespace

// Only X11 window managers read this state. On Wayland no protocol that Qt speaks lets a client
// leave the taskbar (the compositor decides), and the offscreen platform has no taskbar; both
// are left alone.
void KeepOutOfTaskbar(QWidget& window) {
    xcb_connection_t* c = XConnection();
    if (c == nullptr) {
        return;
    }
    const auto native = static_cast<xcb_window_t>(window.winId());
    // Atoms live as long as the server, and the program keeps one connection: asking once
    // spares a round trip on every later showing.
    static const Atoms atoms = InternAtoms(c);
    if (atoms.state == XCB_ATOM_NONE) {
        return;
    }
    // Both questions go out together: one round trip to the server, not two.
    const xcb_get_window_attributes_cookie_t mapped = xcb_get_window_attributes(c, native);
    const xcb_get_property_cookie_t states = AskStates(c, native, atoms);
    if (IsMapped(c, mapped)) {
        xcb_discard_reply(c, states.sequence);
        RequestState(c, native, atoms);
    } else {
        SetStateProperty(c, native, atoms, states);
    }
    xcb_flush(c);
}

}  // namespace trimorra::ui
