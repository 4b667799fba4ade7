#include "desktop/frame_extents_watch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace trimorra::ui {

namespace {

constexpr const char* kFrameExtents = "_NET_FRAME_EXTENTS";
constexpr std::uint8_t kEventTypeMask = 0x7f;  // the top bit marks a sent event

}  // namespace

FrameExtentsWatch::FrameExtentsWatch(QObject& owner, const QWidget& window,
                                     std::function<void()> changed)
    : QObject(&owner), window_(window), changed_(std::move(changed)) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr) {
        return;
    }
    const auto length = static_cast<std::uint16_t>(std::strlen(kFrameExtents));
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, length, kFrameExtents), nullptr);
    if (reply != nullptr) {
        atom_ = reply->atom;
        std::free(reply);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameExtentsWatch::~FrameExtentsWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (atom_ == 0 || type != "xcb_generic_event_t" || window_.internalWinId() == 0) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & kEventTypeMask) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->atom == atom_ && notify->window == window_.internalWinId()) {
        changed_();
    }
    return false;  // the toolkit reads the new frame too
}

}  // namespace trimorra::ui
