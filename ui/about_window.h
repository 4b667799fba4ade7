#pragma once

#include <QWidget>

#include "window_frame.h"

namespace trimorra::ui {

// The information window `about`: title, author, description, contact. Its "ok" hides it.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    static const WindowFrame kFrame;

    AboutWindow();
};

}  // namespace trimorra::ui
