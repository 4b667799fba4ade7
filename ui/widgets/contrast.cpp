#include "widgets/contrast.h"

#include <algorithm>
#include <cmath>

namespace trimorra::ui {

namespace {

// sRGB's channel, from 0 to 1, in linear light.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

// `from` moved `step` 255ths of the way to `to`, channel by channel.
QColor Blend(const QColor& from, const QColor& to, int step) {
    constexpr int kSteps = 255;
    auto mix = [step](int a, int b) { return a + (b - a) * step / kSteps; };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    // The guidelines' offset for the glare of a screen.
    constexpr double kFlare = 0.05;
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + kFlare) / (std::min(a, b) + kFlare);
}

QColor ReadableBehind(const QColor& background, const QColor& text) {
    if (ContrastRatio(background, text) >= kReadableContrast) {
        return background;
    }
    const QColor end =
        Luminance(text) < Luminance(background) ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 255; ++step) {
        const QColor candidate = Blend(background.toRgb(), end, step);
        if (ContrastRatio(candidate, text) >= kReadableContrast) {
            return candidate;
        }
    }
    return end;
}

}  // namespace trimorra::ui
