/*
 * Holds back quick repeats of the cell admitted last.
 */
#include "a11y/repeat_filter.h"

namespace trimorra::ui {

bool RepeatFilter::Admits(Cell cell) {
    const std::chrono::milliseconds now = technology_.Now();
    if (acted_ && acted_->cell == cell && now - acted_->at < kRepeatWindow &&
        technology_.IsListening()) {
        // acted_ keeps its time, so repeats never lengthen the window.
        return false;
    }
    acted_ = Activation{cell, now};
    return true;
}

}  // namespace trimorra::ui
