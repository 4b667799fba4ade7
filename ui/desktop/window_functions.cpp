#include "desktop/window_functions.h"

#include <QEvent>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdint>

#include <xcb/xcb.h>

#include "desktop/x_connection.h"

namespace trimorra::ui {

namespace {

// The Motif window manager hints, as every X11 window manager that reads them expects: five
// 32-bit words, of which the first says which of the next ones count.
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kFunctionClose = 1U << 5;
constexpr std::uint32_t kDecorationBorder = 1U << 1;
constexpr std::uint32_t kDecorationTitle = 1U << 3;
constexpr std::uint32_t kDecorationMenu = 1U << 4;

constexpr std::array<std::uint32_t, 5> kHints = {
    kHintsFunctions | kHintsDecorations,
    kFunctionMove | kFunctionClose,
    kDecorationBorder | kDecorationTitle | kDecorationMenu,
    0,  // input mode: not asked for
    0,  // status
};

constexpr char kAtomName[] = "_MOTIF_WM_HINTS";

void WriteHints(QWidget& window) {
    xcb_connection_t* c = XConnection();
    if (c == nullptr) {
        return;
    }
    // Atoms live as long as the server, and the program keeps one connection.
    static const xcb_atom_t atom = InternAtom(c, kAtomName);
    if (atom == XCB_ATOM_NONE) {
        return;
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom,
                        atom, 32, static_cast<std::uint32_t>(kHints.size()), kHints.data());
    xcb_flush(c);
}

// Whether the window manager holds the window at the screen's size: full screen or maximised
// either way, as it last said in the window's state, which it writes before it tells the
// window its new size.
bool HeldAtScreenSize(xcb_connection_t* c, xcb_window_t window) {
    static const xcb_atom_t state = InternAtom(c, "_NET_WM_STATE");
    static const std::array<xcb_atom_t, 3> sized = {InternAtom(c, "_NET_WM_STATE_FULLSCREEN"),
                                                    InternAtom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                                                    InternAtom(c, "_NET_WM_STATE_MAXIMIZED_VERT")};
    // The dozen states the standard knows, far over, in one request.
    constexpr std::uint32_t kStateAtoms = 1024;
    auto reply = Own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, state, XCB_ATOM_ATOM, 0, kStateAtoms), nullptr));
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* last = first + xcb_get_property_value_length(reply.get()) / 4;
    return std::any_of(first, last, [](xcb_atom_t atom) {
        return std::find(sized.begin(), sized.end(), atom) != sized.end();
    });
}

// A widget hears of its showing before its native window is mapped: the window manager reads
// the hints as it takes the window on.
class FunctionKeeper final : public QObject {
public:
    explicit FunctionKeeper(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent()) {
            return false;
        }
        auto& window = *static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show) {
            WriteHints(window);
        } else if (event->type() == QEvent::Resize) {
            KeepFixedSize(window, *event);
        } else if (event->type() == QEvent::WindowStateChange) {
            LeaveFullScreen(window);
        }
        return false;
    }

private:
    // fluxbox and icewm put a window into full screen on a program's request whatever it asked
    // for, and fluxbox keeps it at the screen's size there.
    static void LeaveFullScreen(QWidget& window) {
        constexpr Qt::WindowStates kSized = Qt::WindowFullScreen | Qt::WindowMaximized;
        if ((window.windowState() & kSized) != 0 && window.minimumSize() == window.maximumSize()) {
            window.setWindowState(window.windowState() & ~kSized);
        }
    }

    // icewm and fluxbox size a window on a program's request (_NET_MOVERESIZE_WINDOW) whatever
    // its fixed size; Qt takes on the size the manager gave. The window asks for its own size
    // back, and for nothing else: a request through Qt would carry a place too, one that the
    // manager may read with the frame around it. Not while the manager holds the window in
    // full screen: icewm takes a size asked there for the window's normal one, at the full
    // screen's corner, and brings it back at that corner when it leaves full screen; leaving
    // it (above) brings back the size and place the window had.
    static void KeepFixedSize(QWidget& window, const QEvent& event) {
        const QSize fixed = window.minimumSize();
        if (!event.spontaneous() || fixed != window.maximumSize() || window.size() == fixed) {
            return;
        }
        xcb_connection_t* c = XConnection();
        const auto native_window = static_cast<xcb_window_t>(window.winId());
        if (c == nullptr || HeldAtScreenSize(c, native_window)) {
            return;
        }
        const QSize native = fixed * window.devicePixelRatio();
        const std::array<std::uint32_t, 2> size = {static_cast<std::uint32_t>(native.width()),
                                                   static_cast<std::uint32_t>(native.height())};
        xcb_configure_window(c, native_window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             size.data());
        xcb_flush(c);
    }
};

}  // namespace

void OfferMoveAndCloseOnly(QWidget& window) {
    // Only X11 window managers read the hints or size a window of fixed size.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    new FunctionKeeper(window);
    if (window.isVisible()) {
        WriteHints(window);
    }
}

}  // namespace trimorra::ui
