/*
 * Filters the application's native X events and runs a callback when the frame-extents property of
 * one window changes. The constructor looks up the property's atom and then installs the filter;
 * without an X connection it does neither, and atom_ stays 0.
 */
#include "desktop/frame_extents_watch.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include "desktop/x_connection.h"

namespace trimorra::ui {

namespace {

constexpr const char* kFrameExtents = "_NET_FRAME_EXTENTS";
constexpr std::uint8_t kEventTypeMask = 0x7f;  // the top bit marks a sent event

}  // namespace

FrameExtentsWatch::FrameExtentsWatch(QObject& owner, const QWidget& window,
                                     std::function<void()> changed)
    : QObject(&owner), window_(window), changed_(std::move(changed)) {
    xcb_connection_t* c = XConnection();
    if (c == nullptr) {
        return;
    }
    atom_ = InternAtom(c, kFrameExtents);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameExtentsWatch::~FrameExtentsWatch() {
    // Qt ignores this for a filter that was never installed, as after a constructor that found no
    // connection.
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    // internalWinId() is 0 while there is no native window; winId() would create one here.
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
