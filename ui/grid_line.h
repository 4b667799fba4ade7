#pragma once

#include <QPoint>
#include <QWidget>

namespace trimorra::ui {

// A straight grid line, solid, in the window-text colour. It takes no clicks.
class GridLine : public QWidget {
    Q_OBJECT

public:
    // The line runs from one end point to the other, both included, with its width centred on
    // them. Only horizontal and vertical lines are needed.
    GridLine(QPoint from, QPoint to, int width, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace trimorra::ui
