#pragma once

#include <QObject>
#include <memory>

#include "board/form1.h"
#include "shell.h"

// What a test of the whole program holds: the shell as the program starts it, made anew for
// each test with StartShell.
class ShellTestBase : public QObject {
protected:
    // A new shell with its board window shown; false when the window never gets on screen.
    bool StartShell();

    trimorra::ui::Form1& Form() { return shell_->form1(); }

    std::unique_ptr<trimorra::ui::Shell> shell_;
};
