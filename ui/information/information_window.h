#pragma once

#include <QWidget>

#include "desktop/window_frame.h"

class QLabel;
class QPlainTextEdit;

namespace trimorra::ui {

// The information window `about`: title, author, description, contact. Its "ok" hides it.
class InformationWindow : public QWidget {
    Q_OBJECT

public:
    static const WindowFrame kFrame;

    InformationWindow();

private Q_SLOTS:
    void Command1_Click();

private:
    void AddElements();
};

// What a screen reader reads out as the window opens, its accessible description: its title, its
// author and its paragraph, in whole sentences.
QString InformationDescription();

}  // namespace trimorra::ui
