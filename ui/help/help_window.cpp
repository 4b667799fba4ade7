#include "help/help_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "help/help_layout.h"
#include "help/help_text.h"
#include "widgets/text_box.h"

namespace trimorra::ui {

namespace {

// The sunken box with a vertical scroll bar, on the backdrop colour of multiple-document
// windows. Qt has no colour of that name; Dark is the role its own MDI area paints that
// backdrop with.
QPlainTextEdit* AddHelpText(QWidget* window) {
    const TextBoxLook look = {true, true, window->palette().color(QPalette::Dark)};
    return AddReadOnlyText(window, "Text1", kHelpText, look);
}

}  // namespace

const WindowFrame HelpWindow::kFrame = kHelpFrame;

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("aide"));
    ApplyFrame(*this, kFrame);
    AddElements();
    PlaceAndStack(*this, kHelpPlaces);
}

void HelpWindow::AddElements() {
    QPlainTextEdit* text = AddHelpText(this);
    auto* ok = new QPushButton(QStringLiteral("ok"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    connect(ok, &QPushButton::clicked, this, &HelpWindow::Command1_Click);
    setTabOrder(text, ok);
    text->setFocus();
}

void HelpWindow::Command1_Click() {
    hide();
}

}  // namespace trimorra::ui
