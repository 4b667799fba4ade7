#pragma once

#include <QColor>

class QPlainTextEdit;
class QWidget;

namespace trimorra::ui {

// How a read-only text box of the information and help windows looks.
struct TextBoxLook {
    bool sunken;     // the standard sunken border; otherwise none
    bool scrollBar;  // a vertical scroll bar, always shown; otherwise none
    QColor base;     // the colour behind the text, which is in the window-text colour
};

// The space between a box's edges and its text, in pixels: the boxes are sized to their texts,
// as edit boxes with a narrow inner margin are; Qt's default of 4 px a side would take 4 px
// more of every row's width.
inline constexpr qreal kTextBoxMargin = 2;

// A read-only box showing a UTF-8 text, its CR LF pairs as paragraph breaks, wrapped at word
// boundaries. The reader may select and copy with mouse and keys, and where the box has a
// scroll bar scroll with wheel, keys and bar; a box without one shows its text from the first
// row and never scrolls. It takes the focus and Tab moves on; it has no context menu, on the
// text nor on the scroll bar, since the toolkit's own menus are not in French.
QPlainTextEdit* AddReadOnlyText(QWidget* window, const char* name, const char* text,
                                const TextBoxLook& look);

}  // namespace trimorra::ui
