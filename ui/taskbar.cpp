/*
 * Accepts a window and leaves it exactly as it is.
 */
#include "taskbar.h"

namespace trimorra::ui {

void KeepOutOfTaskbar(QWidget& window) { (void)window; }

}  // namespace trimorra::ui
