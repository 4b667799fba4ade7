#include "help/help_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "help/help_layout.h"
#include "help/help_text.h"
#include "widgets/contrast.h"
#include "widgets/text_box.h"

namespace trimorra::ui {

namespace {

// The sunken box with a vertical scroll bar, on the backdrop colour of multiple-document
// windows. Qt has no colour of that name; Dark is the role its own MDI area paints that
// backdrop with, as the desktop's scheme gives it. That backdrop never held text, and some
// schemes make it darker than text reads on (KDE's is 111, 110, 108, where its window text
// has 3:1): there it is lightened just enough, or darkened behind light text.
QPlainTextEdit* AddHelpText(QWidget* window) {
    const QPalette& colours = window->palette();
    const QColor backdrop =
        ReadableBehind(colours.color(QPalette::Dark), colours.color(QPalette::WindowText));
    const TextBoxLook look = {true, true, backdrop};
    return AddReadOnlyText(window, "Text1", kHelpText, look);
}

}  // namespace

HelpWindow::HelpWindow() : SecondaryWindow("aide", kHelpFrame) {
    AddElements();
    PlaceAndStack(*this, kHelpPlaces);
}

void HelpWindow::AddElements() {
    QPlainTextEdit* text = AddHelpText(this);
    setTabOrder(text, AddOk());
    text->setFocus();
}

}  // namespace trimorra::ui
