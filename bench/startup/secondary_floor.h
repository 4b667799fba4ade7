#pragma once

#include <QWidget>
#include <memory>

#include "desktop/window_frame.h"

namespace trimorra::bench {

// The floor of a window that a button shows: a plain Qt window in the frame of the game's, with
// the same kinds of widgets holding the same texts and picture, at the same places and sizes,
// but at the toolkit's defaults (its font, colours, borders and scroll bars): what any program
// showing that window must do. Made on the first press of its button and shown again later.
class SecondaryFloor {
public:
    enum class Kind { Information, Help };

    SecondaryFloor(Kind kind, const trimorra::ui::WindowFrame& frame)
        : kind_(kind), frame_(frame) {}

    void Show();

private:
    Kind kind_;
    const trimorra::ui::WindowFrame& frame_;
    std::unique_ptr<QWidget> window_;
    trimorra::ui::WindowPlace* place_ = nullptr;
};

}  // namespace trimorra::bench
