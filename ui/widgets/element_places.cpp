#include "widgets/element_places.h"

#include <algorithm>
#include <cstring>

namespace trimorra::ui {

TwipsRect PlaceOf(std::span<const ElementPlace> places, const char* name) {
    const auto found = std::find_if(places.begin(), places.end(), [name](const ElementPlace& p) {
        return std::strcmp(p.name, name) == 0;
    });
    if (found == places.end()) {
        qFatal("no place in the layout table for the element %s", name);
    }
    return found->place;
}

// A name without its element, or an element without a row, is a slip in the table or in the
// window's code: either would leave an element unplaced, so the program stops at once.
void PlaceAndStack(QWidget& window, std::span<const ElementPlace> fromTop) {
    for (auto it = fromTop.rbegin(); it != fromTop.rend(); ++it) {
        auto* element =
            window.findChild<QWidget*>(QString::fromLatin1(it->name), Qt::FindDirectChildrenOnly);
        if (!element) {
            qFatal("%s has no element named %s", qPrintable(window.objectName()), it->name);
        }
        element->setGeometry(ToPixels(it->place));
        element->raise();
    }
    const auto children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (children.size() != static_cast<qsizetype>(fromTop.size())) {
        qFatal("%s has %d elements, its layout table %d", qPrintable(window.objectName()),
               static_cast<int>(children.size()), static_cast<int>(fromTop.size()));
    }
}

}  // namespace trimorra::ui
