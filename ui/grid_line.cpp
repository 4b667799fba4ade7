/*
 * Draws a grid line as a child widget whose whole rectangle is the line, so painting is one fill.
 */
#include "grid_line.h"

#include <QPainter>

namespace trimorra::ui {

namespace {

QRect Footprint(QPoint from, QPoint to, int width) {
    // Width 3 puts one pixel on each side of the centre; width 4 puts one before and two after.
    const int before = (width - 1) / 2;
    const QRect ends = QRect(from, to).normalized();
    return from.x() == to.x() ? ends.adjusted(-before, 0, width - 1 - before, 0)
                              : ends.adjusted(0, -before, 0, width - 1 - before);
}

}  // namespace

GridLine::GridLine(QPoint from, QPoint to, int width, QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(Footprint(from, to, width));
}

void GridLine::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

}  // namespace trimorra::ui
