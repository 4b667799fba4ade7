#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace trimorra::ui {

// The client area moved as little as possible so that, with the frame around it, it lies
// inside `available`. A frame larger than `available` keeps its top-left corner inside, so the
// title bar stays within reach.
QRect KeptInside(QRect client, QMargins frame, QRect available);

// The frame that the window manager puts around the window: the window's own once the manager
// has told it, else that of another shown window of the program, else none.
QMargins KnownFrame(const QWidget& window);

// Where the window is shown again: the place it had when it was last hidden (by its "ok", by
// its close box), its stated place the first time, moved only as far as its frame needs to
// stay on its screen. Some window managers leave a hidden window at its frame's corner, and Qt
// would ask for that spot next time, a title bar higher each time.
class WindowPlace final : public QObject {
    Q_OBJECT

public:
    // Owned by the window, which it keeps in place from then on.
    WindowPlace(QWidget& window, QRect stated);

    QWidget& window() const { return window_; }

    // Puts the hidden window where it is to be shown next.
    void BeforeShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepOnScreen();

    QWidget& window_;
    QRect place_;
    // From a showing until the manager states its frame: the frame is known only once the
    // window is on screen, and some managers finish it later still.
    bool check_frame_ = false;
    QObject* watch_ = nullptr;  // owned by this
    bool shown_ = false;        // mapped once, by a manager that may remember it
};

}  // namespace trimorra::ui
