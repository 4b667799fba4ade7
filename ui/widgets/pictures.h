#pragma once

#include <QIcon>
#include <QPixmap>

namespace trimorra::ui {

// The seven pictures the game carries in itself.
enum class Picture { BoardBackground, MarkX, MarkO, LadybirdIcon, InfoIcon, HelpIcon, QuitIcon };

// The picture at its natural size in device-independent pixels. On a screen whose device
// pixel ratio is above 1 the double-size rendition is used, so the picture stays sharp.
QPixmap LoadPicture(Picture picture, qreal devicePixelRatio);

// The icon of every window: both renditions, so the window manager can pick.
QIcon LadybirdIcon();

// An icon-button face: both renditions of the picture.
QIcon ButtonIcon(Picture picture);

}  // namespace trimorra::ui
