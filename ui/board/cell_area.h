#pragma once

#include <QWidget>
#include <optional>

#include "cell.h"
#include "ending/closing_click.h"

namespace trimorra::ui {

// The invisible click area over one cell. It draws nothing and takes clicks over its whole
// rectangle: a press and a release of the primary button over it. The first press after an
// announcement that continues the click which closed it does nothing, with the release that
// follows it.
class CellArea : public QWidget {
    Q_OBJECT

public:
    // `closing_click` is the way the last announcement was closed, shared by the board's cells
    // and forgotten at the first mouse press on any of them: a double click has two presses.
    CellArea(Cell cell, ClosingClick& closing_click, QWidget* parent);

    Cell cell() const { return cell_; }

    // The mark the board shows on the cell, as the board window last told it; none at first.
    std::optional<Mark> shownMark() const { return mark_; }
    void SetShownMark(std::optional<Mark> mark) { mark_ = mark; }

    // Runs the cell as a click does; for assistive technology, which presses without a mouse.
    void Press() { Q_EMIT pressed(); }

Q_SIGNALS:
    // A click, with the place of its release in Qt's global coordinates.
    void clicked(QPointF global);
    // The press that assistive technology asked for.
    void pressed();

protected:
    // Also for the second press of a double click, which the toolkit sends as a double-click
    // event alone and QWidget hands on to here.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Cell cell_;
    ClosingClick& closing_click_;
    std::optional<Mark> mark_;
    bool pressed_ = false;
};

}  // namespace trimorra::ui
