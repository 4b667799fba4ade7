#include "shell.h"

#include <QEvent>
#include <QMetaObject>

#include "help/help_window.h"
#include "information/information_window.h"

namespace trimorra::ui {

namespace {

// Qt answers the close box by closing the window, which destroys its native window; the next
// showing would then create it anew on the X server and draw it from nothing. A secondary
// window only ever comes and goes, so its close box hides it, as its "ok" does. Only the close
// box's request, which comes from the window system: the program's end closes every window
// itself, and a window refusing that would keep the program running.
class HideOnClose : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || !event->spontaneous()) {
            return false;
        }
        event->ignore();
        static_cast<QWidget*>(watched)->hide();
        return true;
    }
};

// The window's one instance, made at its first showing. The secondary windows do not keep the
// program alive: closing the board window ends it, whatever else is shown.
template <typename Window>
Window& OneInstance(std::unique_ptr<Window>& window) {
    if (!window) {
        window = std::make_unique<Window>();
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->installEventFilter(new HideOnClose(window.get()));
    }
    return *window;
}

}  // namespace

Shell::Shell() : form1_(*this, *this, clock_, generator_) {
    announcer_.SetOwner(&form1_);
}

Shell::~Shell() = default;

void Shell::Start() {
    ShowFrame(form1_, Form1::kFrame);
}

void Shell::ShowInformation() {
    ShowFrame(OneInstance(information_), InformationWindow::kFrame);
}

void Shell::ShowHelp() {
    ShowFrame(OneInstance(help_), HelpWindow::kFrame);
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
