#include "desktop/window_place.h"

#include "desktop/drawn_frame.h"
#include "desktop/frame_extents_watch.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace trimorra::ui {

namespace {

// How far a span starting at `start` of `length` must move to lie inside [low, high); a span
// longer than the range keeps its start at `low`.
int ShiftInto(int start, int length, int low, int high) {
    if (start + length > high) {
        return std::max(low, high - length) - start;
    }
    return start < low ? low - start : 0;
}

// The frame as drawn on the screen where that can be read, else as the toolkit has it.
QMargins FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr || !window.isVisible()) {
        return {};
    }
    // Not value_or: Qt's answer costs round trips to the X server, asked only when needed.
    if (const std::optional<QMargins> drawn = DrawnFrame(*handle)) {
        return *drawn;
    }
    return handle->frameMargins();
}

QRect AvailableAround(QRect client) {
    const QScreen* screen = QGuiApplication::screenAt(client.center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : client;
}

}  // namespace

QRect KeptInside(QRect client, QMargins frame, QRect available) {
    const QRect outer = client.marginsAdded(frame);
    const int right = available.x() + available.width();
    const int bottom = available.y() + available.height();
    return client.translated(ShiftInto(outer.x(), outer.width(), available.x(), right),
                             ShiftInto(outer.y(), outer.height(), available.y(), bottom));
}

QMargins KnownFrame(const QWidget& window) {
    if (const QMargins own = FrameOf(window); !own.isNull()) {
        return own;
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (const QMargins theirs = FrameOf(*other); !theirs.isNull()) {
            return theirs;
        }
    }
    return {};
}

WindowPlace::WindowPlace(QWidget& window, QRect stated)
    : QObject(&window), window_(window), place_(stated) {
    window_.installEventFilter(this);
}

void WindowPlace::BeforeShow() {
    if (shown_ && !ManagerStatesFrames()) {
        // Such a manager brings a window it has shown once back at its old frame's outer
        // corner, whatever place is asked: 32 px up and left at each showing under weston. A
        // new native window it places where asked.
        window_.windowHandle()->destroy();
    }
    window_.setGeometry(KeptInside(place_, KnownFrame(window_), AvailableAround(place_)));
    window_.winId();  // the native window, whose exposure tells when the frame is known
    QWindow* handle = window_.windowHandle();
    handle->removeEventFilter(this);
    handle->installEventFilter(this);
    if (watch_ == nullptr) {
        // A manager that states its frame states the finished one: the last to go by.
        watch_ = new FrameExtentsWatch(*this, window_, [this] {
            if (check_frame_ && window_.isVisible()) {
                check_frame_ = false;
                KeepOnScreen();
            }
        });
    }
    check_frame_ = true;
}

bool WindowPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Hide) {
        check_frame_ = false;
        place_ = window_.geometry();
    } else if (watched != &window_ && event->type() == QEvent::Expose && check_frame_ &&
               window_.isVisible()) {
        shown_ = true;
        KeepOnScreen();  // the frame may not be finished: checked again when it is stated
    }
    return false;
}

// Before the first showing the frame is only guessed; once the manager has framed the window,
// a frame that reaches past the screen moves it in.
void WindowPlace::KeepOnScreen() {
    const QRect client = window_.geometry();
    const QRect kept = KeptInside(client, FrameOf(window_), AvailableAround(client));
    if (kept != client) {
        window_.setGeometry(kept);
    }
}

}  // namespace trimorra::ui
