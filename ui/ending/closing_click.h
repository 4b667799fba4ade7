#pragma once

#include <QObject>
#include <QPointF>
#include <optional>

class QMouseEvent;

namespace trimorra::ui {

// The click that closed an announcement, if a click did: the release of a mouse button on one of
// its buttons. The next press, if it follows within the toolkit's double-click interval and
// distance, is the second half of the same gesture, a double click on OK, and not a new move.
class ClosingClick {
public:
    ClosingClick() = default;
    ClosingClick(quint64 release_time, QPointF release_place)
        : release_(Release{release_time, release_place}) {}

    // Whether the press is close enough to the release, in time and on the screen, to be the
    // second click of a double click: the toolkit's own rule, each axis within the distance.
    // Compares input event timestamps, the window system's clock, with no timer involved.
    bool Continues(const QMouseEvent& press) const;

private:
    struct Release {
        quint64 time;
        QPointF place;  // global, in device-independent pixels, as the toolkit compares them
    };
    std::optional<Release> release_;
};

// Watches the program's input while it lives, which is meant to be the span of one modal
// announcement, and tells how the player ended it. Only a mouse release on a button counts as a
// closing click; a key pressed after it means the box was closed from the keyboard.
class ClosingClickWatch final : public QObject {
public:
    ClosingClickWatch();
    ~ClosingClickWatch() override;

    ClosingClick Result() const { return result_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClosingClick result_;
};

}  // namespace trimorra::ui
