#pragma once

// What the window-system code needs to speak to the X server itself, for the few services Qt
// has no call for: the program's one connection, replies freed on leaving scope, atoms by name.

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace trimorra::ui {

// None on Wayland, and none on the offscreen platform, which answers for X11 too but has no
// connection.
inline xcb_connection_t* XConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Own(Reply* reply) {
    return {reply, &std::free};
}

// XCB_ATOM_NONE when the server gives no answer.
inline xcb_atom_t InternAtom(xcb_connection_t* c, const char* name) {
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    auto reply = Own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, length, name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace trimorra::ui
