#pragma once

#include <QWidget>

#include "window_frame.h"

namespace trimorra::ui {

// The help window `aide`: advice on how to play better. Its "ok" hides it.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    static const WindowFrame kFrame;

    HelpWindow();
};

}  // namespace trimorra::ui
