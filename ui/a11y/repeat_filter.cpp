#include "a11y/repeat_filter.h"

#include <algorithm>
#include <cmath>

namespace trimorra::ui {

namespace {

// Orca computes in floating point and the registry takes whole pixels: Python's int(), which
// truncates towards zero.
int Truncated(double value) {
    return static_cast<int>(std::trunc(value));
}

}  // namespace

QPoint RepeatFilter::FirstClickPoint(const QRect& extents) {
    const double x = extents.x();
    return {Truncated(std::max(x, x + extents.width() / 2.0 - 1)),
            Truncated(extents.y() + extents.height() / 2.0)};
}

QPoint RepeatFilter::RetryPoint(const QRect& extents) {
    return {Truncated(extents.x() + extents.width() / 2.0),
            Truncated(extents.y() + extents.height() / 2.0)};
}

bool RepeatFilter::Continues(Cell cell) const {
    return command_ && command_->cell == cell && technology_.Now() - command_->at <= kRepeatBound;
}

bool RepeatFilter::AdmitsClick(Cell cell, QPoint point, const QRect& extents) {
    if (Continues(cell) && !command_->retried && point == command_->retry) {
        command_->retried = true;
        return false;
    }
    command_.reset();
    if (point == FirstClickPoint(extents)) {
        command_ = Command{cell, technology_.Now(), RetryPoint(extents), false};
    }
    return true;
}

bool RepeatFilter::AdmitsPress(Cell cell) {
    const bool repeat = Continues(cell);
    command_.reset();
    return !repeat;
}

}  // namespace trimorra::ui
