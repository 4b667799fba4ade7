#pragma once

#include "desktop/secondary_window.h"

class QLabel;
class QPlainTextEdit;

namespace trimorra::ui {

// The information window `about`: title, author, description, contact. Its "ok" hides it.
class InformationWindow : public SecondaryWindow {
    Q_OBJECT

public:
    InformationWindow();

    void setVisible(bool visible) override;

private:
    void AddElements();

    QPlainTextEdit* contact_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    bool fitted_ = false;
};

// Makes the font engines that the window's first showing needs, as that showing would: the
// title's face and every size the fitting of its text boxes tries. Each engine costs fontconfig
// a match among all the desktop's faces (most of a millisecond each on a desktop's set), which
// a showing after this finds done. Changes nothing else.
void PrepareInformationFonts();

// What a screen reader reads out as the window opens, its accessible description: its title, its
// author and its paragraph, in whole sentences.
QString InformationDescription();

}  // namespace trimorra::ui
