/*
 * Paints a grid line as one filled rectangle; its mouse attribute lets clicks reach the widget
 * beneath.
 */
#include "board/grid_line.h"

#include <QPainter>

namespace trimorra::ui {

GridLine::GridLine(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GridLine::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

}  // namespace trimorra::ui
