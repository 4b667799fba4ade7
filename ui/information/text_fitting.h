#pragma once

#include <QFont>
#include <QSize>

class QPlainTextEdit;

namespace trimorra::ui {

// The boxes of the information window have neither scroll bar nor room to grow, and their
// lines were set for a face more compact than most desktops' default. So a box keeps the
// default face and size when its whole text fits, and otherwise takes the largest size, in
// half-points down from it, at which it does; never less than 6 pt.

// The point size at which a UTF-8 text, its lines ending in CR LF, fits in a box of `size`
// whose text stands `margin` from its edges, at `font` or smaller.
qreal FittingPointSize(const char* text, QSize size, qreal margin, const QFont& font);

// Gives the box, which shows `text` and is of `size`, the font at that size.
void FitTextToBox(QPlainTextEdit* box, const char* text, QSize size);

}  // namespace trimorra::ui
