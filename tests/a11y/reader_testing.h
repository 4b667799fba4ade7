#pragma once

#include <QWidget>
#include <chrono>

#include "a11y/assistive_technology.h"
#include "board/form1.h"
#include "cell.h"
#include "cell_clicks.h"
#include "counting_windows.h"
#include "fakes.h"

// What the screen reader tests share: the assistive technology the test says is there, and a
// board window beside it.

class ScriptedTechnology final : public trimorra::ui::AssistiveTechnology {
public:
    bool IsListening() override { return listening; }
    std::chrono::milliseconds Now() override { return now; }
    bool listening = false;
    std::chrono::milliseconds now{0};
};

// A board window on its own, with the computer's draws known (FixedGenerator), no box for an
// ending, and the assistive technology the test says.
struct ReaderBoard {
    trimorra::testing::SilentAnnouncer announcer;
    CountingWindows windows;
    trimorra::testing::ScriptedClock clock;
    trimorra::testing::FixedGenerator generator;
    ScriptedTechnology technology;
    trimorra::ui::Form1 form{announcer, windows, clock, generator, technology};
};
