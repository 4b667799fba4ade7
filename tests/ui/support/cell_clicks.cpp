/*
 * Links a cell, its name, its widget and its click point, all through the spelling that NameOf
 * gives.
 */
#include "cell_clicks.h"

#include <QWidget>
#include <algorithm>

QString NameOf(trimorra::Cell cell) {
    return QString::fromUtf8(Name(cell));
}

trimorra::Cell CellNamed(QStringView name) {
    for (trimorra::Cell cell : trimorra::kBoardOrder) {
        if (name == NameOf(cell)) {
            return cell;
        }
    }
    qFatal("no cell %s", qPrintable(name.toString()));
}

QPoint CentreOf(const QWidget& form, trimorra::Cell cell) {
    // Only a direct child will do: its geometry is already in the form's coordinates, so the
    // centre needs no mapping.
    const auto* area = form.findChild<const QWidget*>(NameOf(cell), Qt::FindDirectChildrenOnly);
    if (area == nullptr) {
        qFatal("the board window has no cell %s", qPrintable(NameOf(cell)));
    }
    return area->geometry().center();
}

std::optional<trimorra::Cell> FirstFreeCell(const trimorra::Board& board) {
    const auto free = std::find_if(trimorra::kBoardOrder.begin(), trimorra::kBoardOrder.end(),
                                   [&](trimorra::Cell cell) { return board.IsFree(cell); });
    // A full board leaves the search at end(), which must not be dereferenced.
    if (free == trimorra::kBoardOrder.end()) {
        return std::nullopt;
    }
    return *free;
}
