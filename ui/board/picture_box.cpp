/*
 * Paints one picture, fetched at each paint for the current device pixel ratio; clicks pass to the
 * widget beneath.
 */
#include "board/picture_box.h"

#include <QPainter>

namespace trimorra::ui {

PictureBox::PictureBox(Picture picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, LoadPicture(picture_, devicePixelRatioF()));
}

}  // namespace trimorra::ui
