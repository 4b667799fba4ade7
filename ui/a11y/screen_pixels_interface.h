#pragma once

#include <QAccessible>
#include <QAccessibleInterface>

class QWidget;

namespace trimorra::ui {

// Qt's own accessible interface of a widget (a button, a label, a text box, a message box), seen
// by assistive technology in the screen's pixels: its extents and its characters' places, and the
// point it is asked about, are converted (ScreenRect); everything else is Qt's interface itself.
// Qt keeps that interface in its cache and deletes it; this one only lends it the conversions.
class ScreenPixelsInterface final : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    explicit ScreenPixelsInterface(QAccessibleInterface* qt);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The text, when Qt's interface has one.
    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override;
    void addSelection(int start, int end) override;
    void removeSelection(int index) override;
    void setSelection(int index, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start, int end) override;
    QString attributes(int offset, int* start, int* end) const override;

private:
    const QWidget& Widget() const;
    QAccessibleTextInterface* Text() const { return qt_->textInterface(); }

    QAccessibleInterface* qt_;
};

// For the program's accessibility factory: Qt's interface of `widget` made by Qt's own factory,
// lent the screen's pixels; null when Qt has none, or while it is being made.
QAccessibleInterface* InScreenPixels(QWidget* widget);

}  // namespace trimorra::ui
