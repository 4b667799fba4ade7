#include "shell.h"

#include "about_window.h"
#include "help_window.h"

namespace trimorra::ui {

namespace {

// The secondary windows do not keep the program alive: closing the board window ends it,
// whatever else is shown.
template <typename Window>
Window& Ensure(std::unique_ptr<Window>& window) {
    if (!window) {
        window = std::make_unique<Window>();
        window->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return *window;
}

}  // namespace

Shell::Shell() : form1_(announcer_, *this, clock_, generator_) {
    announcer_.SetOwner(&form1_);
}

Shell::~Shell() = default;

void Shell::Start() {
    ShowFrame(form1_, Form1::kFrame);
}

void Shell::ShowAbout() {
    ShowFrame(Ensure(about_), AboutWindow::kFrame);
}

void Shell::ShowHelp() {
    ShowFrame(Ensure(help_), HelpWindow::kFrame);
}

}  // namespace trimorra::ui
