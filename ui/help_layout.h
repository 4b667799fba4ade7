#pragma once

#include <array>

#include "twips.h"

namespace trimorra::ui {

// One element of the help window: its object name and its place in the client area.
struct HelpPlace {
    const char* name;
    TwipsRect place;
};

// Stacking order, from the top. The elements do not overlap.
inline constexpr std::array<HelpPlace, 2> kHelpPlaces = {{
    {"Command1", {2280, 3000, 1215, 375}},
    {"Text1", {120, 120, 5655, 2775}},
}};
static_assert(kHelpPlaces.size() == 2);
static_assert(IsWholePixels(kHelpPlaces[0].place) && IsWholePixels(kHelpPlaces[1].place));

}  // namespace trimorra::ui
