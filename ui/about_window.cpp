/*
 * Names the window and passes ApplyFrame the caption and fixed-dialog border held in kFrame.
 */
#include "about_window.h"

namespace trimorra::ui {

const WindowFrame AboutWindow::kFrame = {"Infos", {4260, 3555, 5430, 3390}, Border::FixedDialog,
                                         false};

AboutWindow::AboutWindow() {
    setObjectName(QStringLiteral("about"));
    ApplyFrame(*this, kFrame);
}

}  // namespace trimorra::ui
