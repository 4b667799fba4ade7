#pragma once

#include <QAccessibleWidget>

namespace trimorra::ui {

class CellArea;

// What assistive technology sees of a cell area: a push button named after the cell and the
// mark it shows ("a1, X", "a1, O", "a1, vide"), whose press action runs the cell as a click
// does. The name is read from the cell's own mark pictures, so it tells what is on screen.
class CellAccessible : public QAccessibleWidget {
public:
    explicit CellAccessible(CellArea* area);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // True once after the name has changed since the last call (or since creation).
    bool TakeNameChange();

private:
    QString CurrentName() const;

    QString notified_name_;
};

// Makes every cell area use CellAccessible, presents the program's windows as windows, with
// their spoken notices, and every other widget in the screen's pixels; call before the first
// window is shown.
void InstallCellAccessibility();

// Tells assistive technology about every cell of `form` whose name has changed; the board
// window calls it whenever it has brought its mark pictures up to date.
void NotifyCellNames(QWidget& form);

}  // namespace trimorra::ui
