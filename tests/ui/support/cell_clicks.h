#pragma once

#include <QPoint>
#include <QString>
#include <QStringView>
#include <optional>

#include "board.h"
#include "cell.h"

class QWidget;

// The board's cells as the tests name them and reach them.

// "a1" to "c3".
QString NameOf(trimorra::Cell cell);
// The cell of that name; the test stops on a name that is none.
trimorra::Cell CellNamed(QStringView name);

// The middle of the cell's click area in the board window's coordinates, as the window has it.
QPoint CentreOf(const QWidget& form, trimorra::Cell cell);

// The first free cell in board order, where the tests that play whole games click next.
std::optional<trimorra::Cell> FirstFreeCell(const trimorra::Board& board);
