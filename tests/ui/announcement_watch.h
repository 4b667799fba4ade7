#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>
#include <functional>
#include <utility>

// Runs a check from inside the announcement box's own event loop, once the box is up, and then
// presses its OK: the board behind it is the deciding one while the check runs. The box is
// dismissed also when the check fails, so that it does not block the next test.
class AnnouncementWatch final : public QObject {
public:
    explicit AnnouncementWatch(std::function<void(QMessageBox&)> check) : check_(std::move(check)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            timer_.stop();
            ++boxes_;
            const auto dismiss = qScopeGuard([box] { box->button(QMessageBox::Ok)->click(); });
            check_(*box);
        });
        timer_.start(1);
    }

    // The boxes seen so far; the watch acts on the first only.
    int boxes() const { return boxes_; }

private:
    std::function<void(QMessageBox&)> check_;
    QTimer timer_;
    int boxes_ = 0;
};
