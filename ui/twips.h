#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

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

// A point in twips.
struct TwipsPoint {
    int x;
    int y;
};

constexpr QRect ToPixels(TwipsRect r) {
    return {TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
            TwipsToPixels(r.height)};
}

constexpr QPoint ToPixels(TwipsPoint p) {
    return {TwipsToPixels(p.x), TwipsToPixels(p.y)};
}

constexpr QSize ToPixels(int width, int height) {
    return {TwipsToPixels(width), TwipsToPixels(height)};
}

// Every figure of the layouts is a whole number of pixels.
constexpr bool IsWholePixels(TwipsRect r) {
    return r.left % kTwipsPerPixel == 0 && r.top % kTwipsPerPixel == 0 &&
           r.width % kTwipsPerPixel == 0 && r.height % kTwipsPerPixel == 0;
}

}  // namespace trimorra::ui
