/*
 * A 1 ms timer looks for a visible modal message box, hands it to the check, then clicks OK unless
 * the check closes it.
 */
#include "announcement_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopeGuard>
#include <utility>

AnnouncementWatch::AnnouncementWatch(std::function<void(QMessageBox&)> check, Boxes boxes,
                                     Closing closing)
    : check_(std::move(check)), which_(boxes), closing_(closing) {
    connect(&timer_, &QTimer::timeout, this, &AnnouncementWatch::Poll);
    timer_.start(1);
}

void AnnouncementWatch::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    // Stopping before the check keeps a check that runs the event loop from entering Poll again
    // for the same box.
    if (which_ == Boxes::First) {
        timer_.stop();
    }
    ++boxes_;
    const auto dismiss = qScopeGuard([this, box] {
        if (closing_ == Closing::PressOk) {
            box->button(QMessageBox::Ok)->click();
        }
    });
    check_(*box);
}
