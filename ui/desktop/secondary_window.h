#pragma once

#include <QWidget>

#include "desktop/window_frame.h"

class QCloseEvent;
class QPushButton;

namespace trimorra::ui {

// A window that a button of the board shows beside it: made once, then only shown and hidden
// until the end. Its "ok" and its close box hide it; showing it again maps the same native
// window where it was last hidden.
class SecondaryWindow : public QWidget {
    Q_OBJECT

public:
    // Shows the window where it was last hidden (its stated place the first time), or brings
    // it to the front where it is shown already.
    void Open();

protected:
    // The window's object name and frame; the derived window adds and places its elements.
    SecondaryWindow(const char* name, const WindowFrame& frame);

    // The "ok" button, `Command1`, which hides the window.
    QPushButton* AddOk();

    // Qt answers the close box by closing the window, which destroys its native window; the
    // next showing would then create it anew on the X server and draw it from nothing. Here
    // the close box hides it, as its "ok" does. Only the close box's request, which comes from
    // the window system: the program's end closes every window itself, and a window refusing
    // that would keep the program running.
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void Command1_Click();

private:
    const WindowFrame& frame_;
    WindowPlace* place_;
};

}  // namespace trimorra::ui
