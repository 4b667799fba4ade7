#include "help_window.h"

namespace trimorra::ui {

const WindowFrame HelpWindow::kFrame = {"aides (ou comment devenir meilleur)",
                                        {3765, 3210, 5925, 3465}, Border::FixedSingle, true};

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("aide"));
    ApplyFrame(*this, kFrame);
}

}  // namespace trimorra::ui
