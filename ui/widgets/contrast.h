#pragma once

#include <QColor>

namespace trimorra::ui {

// The contrast between two colours as the Web Content Accessibility Guidelines measure it,
// from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// The smallest contrast the guidelines ask of body text (level AA).
inline constexpr double kReadableContrast = 4.5;

// `background` itself where `text` reads on it with at least kReadableContrast; else the colour
// nearest to it, along its blend towards white behind darker text or towards black behind
// lighter text, that reaches that contrast; the end of that blend when none does.
QColor ReadableBehind(const QColor& background, const QColor& text);

}  // namespace trimorra::ui
