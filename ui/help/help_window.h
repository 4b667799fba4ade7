#pragma once

#include "desktop/secondary_window.h"

namespace trimorra::ui {

// The help window `aide`: advice on how to play better. Its "ok" hides it; the text keeps its
// scroll position while the window is hidden.
class HelpWindow : public SecondaryWindow {
    Q_OBJECT

public:
    HelpWindow();

private:
    void AddElements();
};

}  // namespace trimorra::ui
