#pragma once

#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <functional>

// Runs a check from inside an announcement box's own event loop, once the box is up: the board
// behind it is the deciding one while the check runs. Then it presses the box's OK, also when
// the check fails, so that a box left up does not block the test until ctest's timeout; unless
// the check is the test's own way of closing the box.
class AnnouncementWatch final : public QObject {
public:
    enum class Boxes { First, Every };
    enum class Closing { PressOk, ByTheCheck };

    explicit AnnouncementWatch(std::function<void(QMessageBox&)> check, Boxes boxes = Boxes::First,
                               Closing closing = Closing::PressOk);

    // The boxes acted on so far.
    int boxes() const { return boxes_; }

private:
    void Poll();

    std::function<void(QMessageBox&)> check_;
    Boxes which_;
    Closing closing_;
    QTimer timer_;
    int boxes_ = 0;
};
