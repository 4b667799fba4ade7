#pragma once

#include <QWidget>

#include "cell.h"
#include "closing_click.h"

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

    // The way the last announcement was closed: a press that continues its closing click does
    // nothing, with the release that follows it.
    void FollowClosingClick(ClosingClick click) { closing_click_ = click; }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Cell cell_;
    bool pressed_ = false;
    ClosingClick closing_click_;
};

}  // namespace trimorra::ui
