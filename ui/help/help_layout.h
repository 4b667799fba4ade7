#pragma once

#include <array>

#include "desktop/window_frame.h"
#include "widgets/element_places.h"

namespace trimorra::ui {

// The help window, in twips, element positions from the client area's top-left corner.

inline constexpr WindowFrame kHelpFrame = {
    "aides (ou comment devenir meilleur)", {3765, 3210, 5925, 3465}, Border::FixedSingle, true};

// The help window's elements in stacking order, from the top. They do not overlap.
inline constexpr std::array<ElementPlace, 2> kHelpPlaces = {{
    {"Command1", {2280, 3000, 1215, 375}},
    {"Text1", {120, 120, 5655, 2775}},
}};
static_assert(IsWholePixels(kHelpFrame.client) && AllWholePixels(kHelpPlaces));

}  // namespace trimorra::ui
