/*
 * Tells a repeated activation of a cell from a move of its own. A click is sorted by its exact
 * pixel into a part of a command or none, a press is a part by itself, and Admits then compares it
 * with the command under way.
 */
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
    // For extents at (10, 20) of 105 x 97, x is 10 + 52.5 - 1 = 61.5 and y is 68.5, giving (61,
    // 68); RetryPoint gives (62, 68). The maximum keeps the point inside a cell narrower than two
    // pixels.
    const double x = extents.x();
    return {Truncated(std::max(x, x + extents.width() / 2.0 - 1)),
            Truncated(extents.y() + extents.height() / 2.0)};
}

QPoint RepeatFilter::RetryPoint(const QRect& extents) {
    return {Truncated(extents.x() + extents.width() / 2.0),
            Truncated(extents.y() + extents.height() / 2.0)};
}

bool RepeatFilter::Admits(Cell cell, std::optional<Part> part) {
    const auto index = [](Part p) { return static_cast<std::size_t>(p); };
    // A command without its first click was started by a press, so the short bound holds until
    // that click comes.
    const auto bound =
        command_ && command_->came[index(Part::FirstClick)] ? kRepeatBound : kOvertakeBound;
    // Time runs from the command's first part, and a repeat does not extend it. A part that has
    // already come is a new move: a second first click at 500 ms plays and starts a new command.
    if (part && command_ && command_->cell == cell && technology_.Now() - command_->at <= bound &&
        !command_->came[index(*part)] &&
        (part != Part::Retry || command_->came[index(Part::FirstClick)] ||
         command_->came[index(Part::Press)])) {
        command_->came[index(*part)] = true;
        return false;
    }
    command_.reset();
    // The retry comes after the first click, so it never starts a command.
    if (part && part != Part::Retry) {
        command_ = Command{cell, technology_.Now(), {}};
        command_->came[index(*part)] = true;
    }
    return true;
}

bool RepeatFilter::AdmitsClick(Cell cell, QPoint point, const QRect& extents) {
    std::optional<Part> part;
    // On a cell one pixel wide both points coincide, and the click counts as the first.
    if (point == FirstClickPoint(extents)) {
        part = Part::FirstClick;
    } else if (point == RetryPoint(extents)) {
        part = Part::Retry;
    }
    return Admits(cell, part);
}

bool RepeatFilter::AdmitsPress(Cell cell) {
    return Admits(cell, Part::Press);
}

}  // namespace trimorra::ui
