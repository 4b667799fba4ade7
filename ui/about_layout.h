#pragma once

#include <array>

#include "twips.h"

namespace trimorra::ui {

// One element of the information window: its object name and its place in the client area.
struct AboutPlace {
    const char* name;
    TwipsRect place;
};

// Stacking order, from the top. No element overlaps another.
inline constexpr std::array<AboutPlace, 6> kAboutPlaces = {{
    {"Text1", {1560, 960, 3855, 1575}},
    {"Command1", {4560, 2640, 735, 615}},
    {"Text3", {120, 2640, 4095, 735}},
    {"Label2", {1560, 600, 1695, 255}},
    {"Label1", {1560, 120, 3375, 375}},
    {"Image1", {120, 240, 1080, 1080}},
}};
static_assert(kAboutPlaces.size() == 6);

constexpr bool AllWholePixels(const std::array<AboutPlace, 6>& places) {
    for (const AboutPlace& p : places) {
        if (!IsWholePixels(p.place)) {
            return false;
        }
    }
    return true;
}
static_assert(AllWholePixels(kAboutPlaces));

// The title's face where the desktop has it, else a plain sans-serif face of the same size.
inline constexpr const char* kTitleFamily = "MS Sans Serif";
inline constexpr const char* kTitleFallbackFamily = "Sans Serif";
inline constexpr double kTitlePointSize = 13.5;

}  // namespace trimorra::ui
