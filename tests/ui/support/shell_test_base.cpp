/*
 * Starts a fresh shell and waits until its board window is exposed.
 */
#include "shell_test_base.h"

#include <QTest>

bool ShellTestBase::StartShell() {
    shell_ = std::make_unique<trimorra::ui::Shell>();
    shell_->Start();
    return QTest::qWaitForWindowExposed(&Form());
}
