#include "shell.h"

#include <QMetaObject>

#include "help/help_window.h"
#include "information/information_window.h"

namespace trimorra::ui {

namespace {

// The window's one instance, made at its first showing. The secondary windows do not keep the
// program alive: closing the board window ends it, whatever else is shown.
template <typename Window>
Window& OneInstance(std::unique_ptr<Window>& window) {
    if (!window) {
        window = std::make_unique<Window>();
        window->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return *window;
}

}  // namespace

Shell::Shell() : form1_(*this, *this, clock_, generator_) {
    announcer_.SetOwner(&form1_);
}

Shell::~Shell() = default;

void Shell::Start() {
    form1_.Open();
}

void Shell::ShowInformation() {
    OneInstance(information_).Open();
}

void Shell::ShowHelp() {
    OneInstance(help_).Open();
}

// The end of a game is a pause the player takes; the fonts are made in the turn of the event
// loop after it, not while the player waits for the box or for the board.
void Shell::Announce(std::string_view text) {
    announcer_.Announce(text);
    if (!announced_ && !information_) {
        QMetaObject::invokeMethod(&form1_, &PrepareInformationFonts, Qt::QueuedConnection);
    }
    announced_ = true;
}

}  // namespace trimorra::ui
