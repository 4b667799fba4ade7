#pragma once

#include <QAccessibleWidget>

namespace trimorra::ui {

class CellArea;

// What assistive technology sees of a cell area: a push button named after the cell and the
// mark it shows ("a1, X", "a1, O", "a1, vide"), whose press action runs the cell as a click
// does. The mark is the one the board window last told the area it shows.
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

// The interfaces of the board's elements: CellAccessible for a cell area, and a mark picture's,
// visible while its picture is shown; null for any other object. For InstallAccessibility.
QAccessibleInterface* BoardElementAccessible(QObject* object);

// Tells assistive technology about every cell of `form` whose name has changed; the board
// window calls it whenever it has told its cell areas their marks.
void NotifyCellNames(QWidget& form);

}  // namespace trimorra::ui
