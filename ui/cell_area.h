#pragma once

#include <QWidget>

#include "cell.h"

namespace trimorra::ui {

// The invisible click area over one cell. It draws nothing and takes clicks over its whole
// rectangle: a press and a release of the primary button over it.
class CellArea : public QWidget {
    Q_OBJECT

public:
    CellArea(Cell cell, QWidget* parent);

    Cell cell() const { return cell_; }

    // Runs the cell as a click does; for assistive technology, which presses without a mouse.
    void Press() { Q_EMIT clicked(); }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Cell cell_;
    bool pressed_ = false;
};

}  // namespace trimorra::ui
