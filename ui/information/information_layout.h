#pragma once

#include <array>

#include "desktop/window_frame.h"
#include "widgets/element_places.h"

namespace trimorra::ui {

// The information window, in twips, element positions from the client area's top-left corner.

inline constexpr WindowFrame kInformationFrame = {
    "Infos", {4260, 3555, 5430, 3390}, Border::FixedDialog, false};

// The information window's elements in stacking order, from the top. None overlaps another.
inline constexpr std::array<ElementPlace, 6> kInformationPlaces = {{
    {"Text1", {1560, 960, 3855, 1575}},
    {"Command1", {4560, 2640, 735, 615}},
    {"Text3", {120, 2640, 4095, 735}},
    {"Label2", {1560, 600, 1695, 255}},
    {"Label1", {1560, 120, 3375, 375}},
    {"Image1", {120, 240, 1080, 1080}},
}};
static_assert(IsWholePixels(kInformationFrame.client) && AllWholePixels(kInformationPlaces));

// The title's face where the desktop has it, else the desktop's sans-serif face at the same
// size and weight.
inline constexpr const char* kTitleFamily = "MS Sans Serif";
inline constexpr double kTitlePointSize = 13.5;

}  // namespace trimorra::ui
