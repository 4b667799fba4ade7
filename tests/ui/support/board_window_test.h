#pragma once

#include <QObject>
#include <QTest>
#include <memory>

#include "board/form1.h"
#include "counting_windows.h"
#include "fakes.h"

// What a test of the board window on its own holds: the announcer the test says, the secondary
// windows counted, a clock the test sets and the computer's draws known (FixedGenerator: with
// every draw 0 its answers follow the order of its tables). A test class derives from it and
// makes its board window with ShowNewBoard, in init() or where it needs one.
template <typename TestAnnouncer>
class BoardWindowTest : public QObject {
protected:
    // A new board window over the parts, shown; false when it never gets on screen.
    bool ShowNewBoard() {
        form_ = std::make_unique<trimorra::ui::Form1>(announcer_, windows_, clock_, generator_);
        form_->show();
        return QTest::qWaitForWindowExposed(form_.get());
    }

    TestAnnouncer announcer_;
    CountingWindows windows_;
    trimorra::testing::ScriptedClock clock_;
    trimorra::testing::FixedGenerator generator_;
    std::unique_ptr<trimorra::ui::Form1> form_;
};
