#pragma once

#include <QWidget>

#include "desktop/window_frame.h"

namespace trimorra::ui {

// The help window `aide`: advice on how to play better. Its "ok" hides it; the text keeps its
// scroll position while the window is hidden.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    static const WindowFrame kFrame;

    HelpWindow();

private Q_SLOTS:
    void Command1_Click();

private:
    void AddElements();
};

}  // namespace trimorra::ui
