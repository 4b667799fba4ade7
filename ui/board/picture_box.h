#pragma once

#include <QWidget>

#include "widgets/pictures.h"

namespace trimorra::ui {

// A picture element: draws its picture at its natural size from the top-left corner, leaves the
// picture's transparent parts undrawn, and takes no clicks. Its shown flag is the widget's own.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(Picture picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};

}  // namespace trimorra::ui
