#include "board/cell_accessible.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>

#include "a11y/screen_pixels.h"
#include "a11y/screen_pixels_interface.h"
#include "a11y/spoken_notice.h"
#include "board/cell_area.h"
#include "board/element_names.h"
#include "board/picture_box.h"

namespace trimorra::ui {

namespace {

QString CellName(const CellArea& area) {
    return QString::fromUtf8(Name(area.cell()));
}

// The cell's picture of the mark, beside the area, is shown.
bool ShowsMark(const CellArea& area, Mark mark) {
    const QWidget* form = area.parentWidget();
    const auto* picture = form ? form->findChild<const PictureBox*>(
                                     MarkPictureName(area.cell(), mark), Qt::FindDirectChildrenOnly)
                               : nullptr;
    return picture && picture->isShown();
}

// A picture element as assistive technology saw it when its flag was the widget's visibility:
// invisible while its picture is not shown; in the screen's pixels, as every other element.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureBox* picture) : QAccessibleWidget(picture) {}

    QRect rect() const override { return ScreenRect(*widget()); }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (!static_cast<const PictureBox*>(widget())->isShown()) {
            state.invisible = true;
        }
        return state;
    }
};

// A window built on QWidget through the program's own classes alone, as the program's three
// windows are. Qt gives such a widget the role of a client area, which AT-SPI shows as a
// filler, not as a frame whose caption a screen reader reads out. Dialogs, message boxes and
// tooltips keep Qt's own interfaces.
bool IsPlainWindow(const QObject& object) {
    const auto* widget = qobject_cast<const QWidget*>(&object);
    if (widget == nullptr || !widget->isWindow()) {
        return false;
    }
    const QMetaObject* base = object.metaObject();
    while (base != nullptr &&
           QLatin1String(base->className()).startsWith(QLatin1String("trimorra::"))) {
        base = base->superClass();
    }
    return base == &QWidget::staticMetaObject;
}

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    if (auto* area = qobject_cast<CellArea*>(object)) {
        return new CellAccessible(area);
    }
    if (auto* picture = qobject_cast<PictureBox*>(object)) {
        return new PictureAccessible(picture);
    }
    if (auto* notification = qobject_cast<Notification*>(object)) {
        return NotificationAccessible(notification);
    }
    if (object && IsPlainWindow(*object)) {
        return new WindowAccessible(static_cast<QWidget*>(object));
    }
    if (object && object->isWidgetType()) {
        return InScreenPixels(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

CellAccessible::CellAccessible(CellArea* area)
    : QAccessibleWidget(area, QAccessible::Button), notified_name_(CurrentName()) {}

QString CellAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        return CurrentName();
    }
    return QAccessibleWidget::text(t);
}

QRect CellAccessible::rect() const {
    return widget()->isVisible() ? ScreenRect(*widget()) : QRect();
}

QStringList CellAccessible::actionNames() const {
    return {pressAction()};
}

// The press is queued rather than run here: a move can open a modal announcement, and the
// assistive technology's call must not wait inside it. A click, too, runs from the event loop,
// and like a click the press does nothing while an announcement is up: the queued call would
// otherwise run inside the announcement's own event loop and start a second turn in the first.
void CellAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) {
        return;
    }
    QPointer<CellArea> area = static_cast<CellArea*>(widget());
    QMetaObject::invokeMethod(
        area,
        [area] {
            if (area && QApplication::activeModalWidget() == nullptr) {
                area->Press();
            }
        },
        Qt::QueuedConnection);
}

QStringList CellAccessible::keyBindingsForAction(const QString& /*actionName*/) const {
    return {};
}

bool CellAccessible::TakeNameChange() {
    QString name = CurrentName();
    if (name == notified_name_) {
        return false;
    }
    notified_name_ = std::move(name);
    return true;
}

QString CellAccessible::CurrentName() const {
    const auto& area = static_cast<const CellArea&>(*widget());
    QString name = CellName(area);
    const bool x = ShowsMark(area, Mark::X);
    const bool o = ShowsMark(area, Mark::O);
    if (x) {
        name += QStringLiteral(", X");
    }
    if (o) {
        name += QStringLiteral(", O");
    }
    if (!x && !o) {
        name += QStringLiteral(", vide");
    }
    return name;
}

void InstallCellAccessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(&Factory);
        installed = true;
    }
}

void NotifyCellNames(QWidget& form) {
    // Without a listener the interfaces are not worth creating; one created later starts from
    // the name of that moment.
    if (!QAccessible::isActive()) {
        return;
    }
    for (CellArea* area : form.findChildren<CellArea*>(Qt::FindDirectChildrenOnly)) {
        auto* cell = dynamic_cast<CellAccessible*>(QAccessible::queryAccessibleInterface(area));
        if (cell && cell->TakeNameChange()) {
            QAccessibleEvent event(area, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
}

}  // namespace trimorra::ui
