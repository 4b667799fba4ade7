#pragma once

#include <QWidget>
#include <span>

#include "widgets/twips.h"

namespace trimorra::ui {

// One element of a window: its object name and its place in the client area, in twips.
struct ElementPlace {
    const char* name;
    TwipsRect place;
};

constexpr bool AllWholePixels(std::span<const ElementPlace> places) {
    for (const ElementPlace& p : places) {
        if (!IsWholePixels(p.place)) {
            return false;
        }
    }
    return true;
}

// The place of the named element; the name must be in the table.
TwipsRect PlaceOf(std::span<const ElementPlace> places, const char* name);

// Places the window's named children and stacks them, the first of the table on top. Every
// child must have its row and every row its child; the program stops on a slip.
void PlaceAndStack(QWidget& window, std::span<const ElementPlace> fromTop);

}  // namespace trimorra::ui
