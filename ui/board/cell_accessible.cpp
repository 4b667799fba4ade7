#include "board/cell_accessible.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>

#include "a11y/screen_pixels.h"
#include "board/cell_area.h"
#include "board/picture_box.h"

namespace trimorra::ui {

namespace {

QString CellName(const CellArea& area) {
    return QString::fromUtf8(Name(area.cell()));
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
    const std::optional<Mark> mark = area.shownMark();
    if (!mark) {
        return CellName(area) + QStringLiteral(", vide");
    }
    return CellName(area) + (*mark == Mark::X ? QStringLiteral(", X") : QStringLiteral(", O"));
}

QAccessibleInterface* BoardElementAccessible(QObject* object) {
    if (auto* area = qobject_cast<CellArea*>(object)) {
        return new CellAccessible(area);
    }
    if (auto* picture = qobject_cast<PictureBox*>(object)) {
        return new PictureAccessible(picture);
    }
    return nullptr;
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
