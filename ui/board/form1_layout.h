#pragma once

#include <array>

#include "board/form1.h"
#include "desktop/window_frame.h"
#include "widgets/element_places.h"
#include "widgets/pictures.h"

namespace trimorra::ui {

// The board window, in twips, element positions from the client area's top-left corner.

inline constexpr WindowFrame kForm1Frame = {
    "Trimorra", {4095, 2190, 4905, 5085}, Border::FixedSingle, true};

// The board window's elements in stacking order, from the top. Clicks go to the topmost
// element under the pointer, so this order decides the one-pixel strips where neighbouring
// cell areas overlap (the right and the lower neighbour take them) and gives the buttons the
// cells beneath them. The horizontal lines lie over the top rows of the X pictures, the
// vertical ones under them. Cell areas are 1575 x 1455, mark pictures 1440 x 1350, the X
// 120 to the right of its column; a line stands by its three-pixel footprint.
inline constexpr std::array<ElementPlace, 34> kForm1Places = {{
    {"Command3", {600, 4440, 495, 615}},
    {"Command2", {120, 4440, 495, 615}},
    {"Command1", {4320, 4440, 495, 615}},
    {"c3", {3240, 3000, 1575, 1455}},
    {"c2", {1680, 3000, 1575, 1455}},
    {"c1", {120, 3000, 1575, 1455}},
    {"b3", {3240, 1560, 1575, 1455}},
    {"b2", {1680, 1560, 1575, 1455}},
    {"b1", {120, 1560, 1575, 1455}},
    {"a3", {3240, 120, 1575, 1455}},
    {"a2", {1680, 120, 1575, 1455}},
    {"a1", {120, 120, 1575, 1455}},
    {"b1o", {120, 1560, 1440, 1350}},
    {"c2o", {1680, 3000, 1440, 1350}},
    {"c1o", {120, 3000, 1440, 1350}},
    {"a3o", {3240, 120, 1440, 1350}},
    {"a2o", {1680, 120, 1440, 1350}},
    {"b2o", {1680, 1560, 1440, 1350}},
    {"a1o", {120, 120, 1440, 1350}},
    {"b3o", {3240, 1560, 1440, 1350}},
    {"c3o", {3240, 3000, 1440, 1350}},
    {"Line4", {120, 2985, 4695, 45}},  // horizontal, between rows b and c
    {"Line3", {120, 1545, 4695, 45}},  // horizontal, between rows a and b
    {"c3x", {3360, 3000, 1440, 1350}},
    {"b3x", {3360, 1560, 1440, 1350}},
    {"a3x", {3360, 120, 1440, 1350}},
    {"c2x", {1800, 3000, 1440, 1350}},
    {"b2x", {1800, 1560, 1440, 1350}},
    {"c1x", {240, 3000, 1440, 1350}},
    {"a2x", {1800, 120, 1440, 1350}},
    {"b1x", {240, 1560, 1440, 1350}},
    {"Line2", {3225, 120, 45, 4335}},  // vertical, between columns 2 and 3
    {"Line1", {1665, 120, 45, 4335}},  // vertical, between columns 1 and 2
    {"a1x", {240, 120, 1440, 1350}},
}};
static_assert(IsWholePixels(kForm1Frame.client) && AllWholePixels(kForm1Places));

inline constexpr std::array<const char*, 4> kLineNames = {"Line1", "Line2", "Line3", "Line4"};

struct ButtonEntry {
    const char* name;
    Picture picture;
    const char* tooltip;  // UTF-8
    void (Form1::*click)();
};

// The quit, information and help buttons, in the order Tab goes through them from quit, which
// has the focus first.
inline constexpr std::array<ButtonEntry, 3> kButtons = {{
    {"Command1", Picture::QuitIcon, "Quitter", &Form1::Command1_Click},
    {"Command2", Picture::InfoIcon, "Infos", &Form1::Command2_Click},
    {"Command3", Picture::HelpIcon, "Aide", &Form1::Command3_Click},
}};

}  // namespace trimorra::ui
