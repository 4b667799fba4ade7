#pragma once

#include <QRect>

namespace trimorra::ui {

// Layouts are written in twips (1/1440 inch), the unit they were designed in. At 96 dpi
// 15 twips make one pixel; Qt's device pixel ratio scales the pixels from there on.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

// A rectangle in twips: left, top, width, height.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

constexpr QRect ToPixels(TwipsRect r) {
    return {TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
            TwipsToPixels(r.height)};
}

// Every figure of the layouts is a whole number of pixels.
constexpr bool IsWholePixels(TwipsRect r) {
    return r.left % kTwipsPerPixel == 0 && r.top % kTwipsPerPixel == 0 &&
           r.width % kTwipsPerPixel == 0 && r.height % kTwipsPerPixel == 0;
}

}  // namespace trimorra::ui
