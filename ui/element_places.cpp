/*
 * Finds an element's place in a table by name, and lays out a window's direct children from such a
 * table.
 */
#include "element_places.h"

#include <algorithm>
#include <cstring>

namespace trimorra::ui {

TwipsRect PlaceOf(std::span<const ElementPlace> places, const char* name) {
    const auto found = std::find_if(places.begin(), places.end(), [name](const ElementPlace& p) {
        return std::strcmp(p.name, name) == 0;
    });
    Q_ASSERT(found != places.end());
    return found->place;
}

void PlaceAndStack(QWidget& window, std::span<const ElementPlace> fromTop) {
    // Raised from last to first, so the first entry ends on top: A, B, C are raised as C, B, A.
    for (auto it = fromTop.rbegin(); it != fromTop.rend(); ++it) {
        auto* element =
            window.findChild<QWidget*>(QString::fromLatin1(it->name), Qt::FindDirectChildrenOnly);
        element->setGeometry(ToPixels(it->place));
        element->raise();
    }
}

}  // namespace trimorra::ui
