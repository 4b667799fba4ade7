/*
 * Wraps the interface Qt makes for a widget and forwards calls to it, turning the rectangles it
 * reports into the screen's pixels and the point given to offsetAtPoint back into Qt's
 * coordinates. InScreenPixels builds the wrapper by asking Qt for the widget's interface, which
 * leads back into the program's factory, and a marker ends that recursion. The text methods depend
 * on interface_cast having offered the text interface first.
 */
#include "a11y/screen_pixels_interface.h"

#include <QWidget>
#include <utility>

#include "a11y/screen_pixels.h"

namespace trimorra::ui {

// `qt` must not be null, since the methods use it unchecked; InScreenPixels makes no wrapper
// without one.
ScreenPixelsInterface::ScreenPixelsInterface(QAccessibleInterface* qt) : qt_(qt) {}

const QWidget& ScreenPixelsInterface::Widget() const {
    // The cast holds because the wrapped interface was queried for a QWidget, which must still
    // exist when this is called.
    return *static_cast<const QWidget*>(qt_->object());
}

bool ScreenPixelsInterface::isValid() const {
    return qt_->isValid();
}
QObject* ScreenPixelsInterface::object() const {
    return qt_->object();
}
QWindow* ScreenPixelsInterface::window() const {
    return qt_->window();
}
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> ScreenPixelsInterface::relations(
    QAccessible::Relation match) const {
    return qt_->relations(match);
}
QAccessibleInterface* ScreenPixelsInterface::focusChild() const {
    return qt_->focusChild();
}
// Qt finds the child by the children's own extents, which are in the screen's pixels too.
QAccessibleInterface* ScreenPixelsInterface::childAt(int x, int y) const {
    return qt_->childAt(x, y);
}
QAccessibleInterface* ScreenPixelsInterface::parent() const {
    return qt_->parent();
}
QAccessibleInterface* ScreenPixelsInterface::child(int index) const {
    return qt_->child(index);
}
int ScreenPixelsInterface::childCount() const {
    return qt_->childCount();
}
int ScreenPixelsInterface::indexOfChild(const QAccessibleInterface* child) const {
    return qt_->indexOfChild(child);
}
QString ScreenPixelsInterface::text(QAccessible::Text t) const {
    return qt_->text(t);
}
void ScreenPixelsInterface::setText(QAccessible::Text t, const QString& text) {
    qt_->setText(t, text);
}
QRect ScreenPixelsInterface::rect() const {
    const QRect global = qt_->rect();
    // A null rectangle has no place to convert and is passed on as it is. Otherwise, with the
    // screen's origin at (0, 0) and a ratio of 2, (10, 20) of 30 x 40 becomes (20, 40) of 60 x 80.
    return global.isNull() ? global : ScreenRect(Widget(), global);
}
QAccessible::Role ScreenPixelsInterface::role() const {
    return qt_->role();
}
QAccessible::State ScreenPixelsInterface::state() const {
    return qt_->state();
}
QColor ScreenPixelsInterface::foregroundColor() const {
    return qt_->foregroundColor();
}
QColor ScreenPixelsInterface::backgroundColor() const {
    return qt_->backgroundColor();
}
void* ScreenPixelsInterface::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // Hands out this object rather than Qt's text interface, which would bypass the
        // conversions in characterRect and offsetAtPoint. The cast comes before the change to
        // void*, which would otherwise lose the position of that base within the object. Other
        // interface types are Qt's own, unconverted.
        return Text() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }
    return qt_->interface_cast(type);
}

// From here on the methods use Text() unchecked, so they may be called only where interface_cast
// gave a text interface.
void ScreenPixelsInterface::selection(int index, int* start, int* end) const {
    Text()->selection(index, start, end);
}
int ScreenPixelsInterface::selectionCount() const {
    return Text()->selectionCount();
}
void ScreenPixelsInterface::addSelection(int start, int end) {
    Text()->addSelection(start, end);
}
void ScreenPixelsInterface::removeSelection(int index) {
    Text()->removeSelection(index);
}
void ScreenPixelsInterface::setSelection(int index, int start, int end) {
    Text()->setSelection(index, start, end);
}
int ScreenPixelsInterface::cursorPosition() const {
    return Text()->cursorPosition();
}
void ScreenPixelsInterface::setCursorPosition(int position) {
    Text()->setCursorPosition(position);
}
QString ScreenPixelsInterface::text(int start, int end) const {
    return Text()->text(start, end);
}
QString ScreenPixelsInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                                int* start, int* end) const {
    return Text()->textBeforeOffset(offset, type, start, end);
}
QString ScreenPixelsInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                               int* start, int* end) const {
    return Text()->textAfterOffset(offset, type, start, end);
}
QString ScreenPixelsInterface::textAtOffset(int offset, QAccessible::TextBoundaryType type,
                                            int* start, int* end) const {
    return Text()->textAtOffset(offset, type, start, end);
}
int ScreenPixelsInterface::characterCount() const {
    return Text()->characterCount();
}
QRect ScreenPixelsInterface::characterRect(int offset) const {
    const QRect global = Text()->characterRect(offset);
    // Same rule as in rect(): null stays null, and the rest is converted on the widget's screen.
    return global.isNull() ? global : ScreenRect(Widget(), global);
}
int ScreenPixelsInterface::offsetAtPoint(const QPoint& point) const {
    // The inverse of characterRect's conversion, rounded to whole pixels: with origin (0, 0) and a
    // ratio of 2, the point (101, 40) becomes (50.5, 20) and then (51, 20).
    return Text()->offsetAtPoint(GlobalPoint(Widget(), point).toPoint());
}
void ScreenPixelsInterface::scrollToSubstring(int start, int end) {
    Text()->scrollToSubstring(start, end);
}
QString ScreenPixelsInterface::attributes(int offset, int* start, int* end) const {
    return Text()->attributes(offset, start, end);
}

// Null means either that this is the nested call for the same widget or that Qt has no interface
// for it. The marker is shared by all calls without a lock, so they have to stay on one thread.
QAccessibleInterface* InScreenPixels(QWidget* widget) {
    // Qt's factories are asked after the program's: while Qt makes its interface of this widget
    // the program's factory leaves it to them. Qt caches that interface under the widget, and
    // then this one over it, which is the one found from then on.
    static const QWidget* making = nullptr;
    if (widget == making) {
        return nullptr;
    }
    // The previous marker is put back rather than cleared: if making one widget's interface asks
    // for another's, the outer widget must still be marked when the inner call returns.
    const QWidget* outer = std::exchange(making, widget);
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(widget);
    making = outer;
    return qt ? new ScreenPixelsInterface(qt) : nullptr;
}

}  // namespace trimorra::ui
