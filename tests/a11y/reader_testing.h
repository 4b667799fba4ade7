#pragma once

#include <QStringView>
#include <QWidget>
#include <chrono>

#include "../ui/counting_windows.h"
#include "assistive_technology.h"
#include "cell.h"
#include "element_names.h"
#include "fakes.h"
#include "form1.h"

// What the screen reader tests share: the assistive technology the test says is there, a board
// window beside it, and the board's cells by name and by place.

class ScriptedTechnology final : public trimorra::ui::AssistiveTechnology {
public:
    bool IsListening() override { return listening; }
    std::chrono::milliseconds Now() override { return now; }
    bool listening = false;
    std::chrono::milliseconds now{0};
};

inline trimorra::Cell CellNamed(QStringView name) {
    for (trimorra::Cell cell : trimorra::kBoardOrder) {
        if (name == QString::fromUtf8(Name(cell))) {
            return cell;
        }
    }
    qFatal("no cell %s", qPrintable(name.toString()));
}

// The middle of the cell's click area, in the board window's coordinates, as the window has it.
inline QPoint CentreOf(const QWidget& form, trimorra::Cell cell) {
    const auto* area =
        form.findChild<const QWidget*>(QString::fromUtf8(Name(cell)), Qt::FindDirectChildrenOnly);
    return area ? area->geometry().center() : QPoint();
}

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
