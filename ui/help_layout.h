#pragma once

#include <array>

#include "element_places.h"

namespace trimorra::ui {

// The help window's elements in stacking order, from the top. They do not overlap.
inline constexpr std::array<ElementPlace, 2> kHelpPlaces = {{
    {"Command1", {2280, 3000, 1215, 375}},
    {"Text1", {120, 120, 5655, 2775}},
}};
static_assert(kHelpPlaces.size() == 2);
static_assert(AllWholePixels(kHelpPlaces));

}  // namespace trimorra::ui
