#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

class QWidget;

namespace trimorra::ui {

// Places in the screen's own pixels, which AT-SPI speaks in and a screen reader clicks in. Qt
// lays windows out in pixels scaled by the screen's factor (QT_SCALE_FACTOR, or Xft.dpi above
// 96), about the screen's top-left corner; Qt 6.4's AT-SPI bridge hands those on unconverted,
// and at scale 2 a screen reader would look for the board at half its place.

// Where `widget` is drawn on the screen.
QRect ScreenRect(const QWidget& widget);
// A rectangle given in Qt's global coordinates, on the screen of `widget`.
QRect ScreenRect(const QWidget& widget, const QRect& global);
// A point given in Qt's global coordinates (an event's globalPosition()), on that screen.
QPoint ScreenPoint(const QWidget& widget, const QPointF& global);
// The other way: a point in the screen's pixels in Qt's global coordinates.
QPointF GlobalPoint(const QWidget& widget, const QPoint& screen);

}  // namespace trimorra::ui
