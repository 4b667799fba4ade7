#pragma once

#include <QString>

#include "cell.h"

namespace trimorra::ui {

// A cell's mark pictures are named after the cell and the mark: "a1x", "a1o". The board window
// names them so, and its layout table places them by those names.
inline QString MarkPictureName(Cell cell, Mark mark) {
    return QString::fromUtf8(Name(cell)) + QLatin1Char(mark == Mark::X ? 'x' : 'o');
}

}  // namespace trimorra::ui
