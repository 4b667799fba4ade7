/*
 * Turns a change of the shown flag into a queued repaint and an accessibility event; the paint
 * then reads the flag.
 */
#include "board/picture_box.h"

#include <QAccessible>
#include <QPainter>

namespace trimorra::ui {

PictureBox::PictureBox(Picture picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::setShown(bool shown) {
    // Setting the same value again neither repaints nor announces anything.
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    update();
    // What Qt tells assistive technology when a widget is shown or hidden.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    }
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    if (!shown_) {
        return;
    }
    QPainter painter(this);
    // The ratio is read at each paint, so a change of screen scale needs no stored state.
    painter.drawPixmap(0, 0, LoadPicture(picture_, devicePixelRatioF()));
}

}  // namespace trimorra::ui
