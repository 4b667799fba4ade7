#pragma once

#include "board/form1.h"

// Stands in for the information and help windows beside a board window on its own: counts how
// often each is asked for.
class CountingWindows final : public trimorra::ui::SecondaryWindows {
public:
    void ShowInformation() override { ++information; }
    void ShowHelp() override { ++help; }
    int information = 0;
    int help = 0;
};
