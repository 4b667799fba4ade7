#include "a11y/screen_pixels.h"

#include <QScreen>
#include <QWidget>

namespace trimorra::ui {

namespace {

// Qt scales about the screen's top-left corner, which stands at the same place in both.
QPointF Origin(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    return screen ? QPointF(screen->geometry().topLeft()) : QPointF();
}

QPointF ToScreen(const QWidget& widget, const QPointF& global) {
    const QPointF origin = Origin(widget);
    return origin + (global - origin) * widget.devicePixelRatioF();
}

QPoint Rounded(const QPointF& point) {
    return {qRound(point.x()), qRound(point.y())};
}

// Both corners rounded, so that neighbours that touch in Qt's pixels touch on the screen.
QRect ScreenRectF(const QWidget& widget, const QRectF& global) {
    const QPoint top_left = Rounded(ToScreen(widget, global.topLeft()));
    const QPoint bottom_right = Rounded(ToScreen(widget, global.bottomRight()));
    return {top_left, QSize(bottom_right.x() - top_left.x(), bottom_right.y() - top_left.y())};
}

}  // namespace

QRect ScreenRect(const QWidget& widget) {
    const QPointF top_left = widget.mapToGlobal(QPointF(0, 0));
    return ScreenRectF(widget, QRectF(top_left, QSizeF(widget.size())));
}

QRect ScreenRect(const QWidget& widget, const QRect& global) {
    return ScreenRectF(widget, QRectF(global));
}

QPoint ScreenPoint(const QWidget& widget, const QPointF& global) {
    return Rounded(ToScreen(widget, global));
}

QPointF GlobalPoint(const QWidget& widget, const QPoint& screen) {
    const QPointF origin = Origin(widget);
    return origin + (QPointF(screen) - origin) / widget.devicePixelRatioF();
}

}  // namespace trimorra::ui
