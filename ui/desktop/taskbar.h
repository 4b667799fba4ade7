#pragma once

#include <QWidget>

namespace trimorra::ui {

// Asks the window manager to give the window no taskbar entry. Qt has no flag for it.
void KeepOutOfTaskbar(QWidget& window);

}  // namespace trimorra::ui
