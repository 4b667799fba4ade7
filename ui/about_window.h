#pragma once

#include <QWidget>

#include "window_frame.h"

class QLabel;
class QPlainTextEdit;

namespace trimorra::ui {

// The information window `about`: title, author, description, contact. Its "ok" hides it.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    static const WindowFrame kFrame;

    AboutWindow();

private Q_SLOTS:
    void Command1_Click();

private:
    void AddElements();
};

}  // namespace trimorra::ui
