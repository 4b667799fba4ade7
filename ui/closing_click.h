#pragma once

#include <QObject>
#include <optional>

class QInputEvent;

namespace trimorra::ui {

// The click that closed an announcement, if a click did: the release of a mouse button on one of
// its buttons. A press that follows it within the toolkit's double-click interval is the second
// half of the same gesture, a double click on OK, and not a new move.
class ClosingClick {
public:
    ClosingClick() = default;
    explicit ClosingClick(quint64 release_time) : release_time_(release_time) {}

    // Compares input event timestamps, the window system's clock, with no timer involved.
    bool Continues(const QInputEvent& press) const;

private:
    std::optional<quint64> release_time_;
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
