/*
 * Turns a left press and release over one cell into one click signal.
 */
#include "board/cell_area.h"

#include <QMouseEvent>

namespace trimorra::ui {

CellArea::CellArea(Cell cell, ClosingClick& closing_click, QWidget* parent)
    : QWidget(parent), cell_(cell), closing_click_(closing_click) {
    setObjectName(QString::fromUtf8(Name(cell)));
}

void CellArea::mousePressEvent(QMouseEvent* event) {
    // Checked first, since the next line forgets the closing click for every cell.
    pressed_ = event->button() == Qt::LeftButton && !closing_click_.Continues(*event);
    closing_click_ = ClosingClick();
    event->accept();
}

void CellArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the signal, whose handler can open a modal box.
    pressed_ = false;
    event->accept();
    if (click) {
        Q_EMIT clicked(event->globalPosition());
    }
}

}  // namespace trimorra::ui
