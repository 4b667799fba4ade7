#pragma once

#include <QString>
#include <string_view>

#include "cell.h"

namespace trimorra::ui {

// The game's UTF-8 texts and names as Qt strings.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A cell's mark pictures are named after the cell and the mark: "a1x", "a1o". The board window
// names them so, the cells' accessibility reads them so.
inline QString MarkPictureName(Cell cell, Mark mark) {
    return QString::fromUtf8(Name(cell)) + QLatin1Char(mark == Mark::X ? 'x' : 'o');
}

}  // namespace trimorra::ui
