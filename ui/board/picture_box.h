#pragma once

#include <QWidget>

#include "widgets/pictures.h"

namespace trimorra::ui {

// A picture element: draws its picture at its natural size from the top-left corner, leaves the
// picture's transparent parts undrawn, and takes no clicks. Its shown flag is its own, not the
// widget's visibility: the widget stays in place and draws the picture or nothing. Showing a
// child widget makes Qt ask the X server where the pointer is, to send enter and leave events
// the picture has no use for; the flag costs only the repaint of the picture's rectangle.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    // Not shown at first.
    PictureBox(Picture picture, QWidget* parent);

    bool isShown() const { return shown_; }
    void setShown(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    bool shown_ = false;
};

}  // namespace trimorra::ui
