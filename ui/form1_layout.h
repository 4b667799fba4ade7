#pragma once

#include <array>
#include <string_view>

#include "pictures.h"
#include "twips.h"
#include "window_frame.h"

namespace trimorra::ui::form1 {

// The board window, in twips, element positions from the client area's top-left corner.

inline constexpr WindowFrame kFrame = {
    "Trimorra", {4095, 2190, 4905, 5085}, Border::FixedSingle, true};

// Columns 1 to 3 and rows a to c.
inline constexpr std::array<int, 3> kColumnLeft = {120, 1680, 3240};
inline constexpr std::array<int, 3> kRowTop = {120, 1560, 3000};

inline constexpr int kCellAreaWidth = 1575;
inline constexpr int kCellAreaHeight = 1455;
inline constexpr int kMarkWidth = 1440;
inline constexpr int kMarkHeight = 1350;
// The X picture sits this much to the right of its cell's column.
inline constexpr int kXPictureOffset = 120;

struct LineEntry {
    std::string_view name;
    TwipsPoint from;
    TwipsPoint to;
};

inline constexpr int kLineWidthPixels = 3;

inline constexpr std::array<LineEntry, 4> kLines = {{
    {"Line1", {1680, 120}, {1680, 4440}},  // vertical, between columns 1 and 2
    {"Line2", {3240, 120}, {3240, 4440}},  // vertical, between columns 2 and 3
    {"Line3", {120, 1560}, {4800, 1560}},  // horizontal, between rows a and b
    {"Line4", {120, 3000}, {4800, 3000}},  // horizontal, between rows b and c
}};

struct ButtonEntry {
    std::string_view name;
    TwipsRect place;
    Picture picture;
    const char* tooltip;  // UTF-8
};

inline constexpr std::array<ButtonEntry, 3> kButtons = {{
    {"Command2", {120, 4440, 495, 615}, Picture::InfoIcon, "Infos"},
    {"Command3", {600, 4440, 495, 615}, Picture::HelpIcon, "Aide"},
    {"Command1", {4320, 4440, 495, 615}, Picture::QuitIcon, "Quitter"},
}};

// Every element from the top of the stack down. Clicks go to the topmost element under the
// pointer, so this order decides the overlap strips between cell areas and the buttons.
inline constexpr std::array<std::string_view, 34> kStackingFromTop = {
    "Command3", "Command2", "Command1",                                            //
    "c3",       "c2",       "c1",       "b3",  "b2",  "b1",  "a3",  "a2",  "a1",   //
    "b1o",      "c2o",      "c1o",      "a3o", "a2o", "b2o", "a1o", "b3o", "c3o",  //
    "Line4",    "Line3",                                                           //
    "c3x",      "b3x",      "a3x",      "c2x", "b2x", "c1x", "a2x", "b1x",         //
    "Line2",    "Line1",                                                           //
    "a1x",
};

}  // namespace trimorra::ui::form1
