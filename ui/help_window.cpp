#include "help_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "help_layout.h"
#include "help_text.h"

namespace trimorra::ui {

namespace {

// A read-only box in the standard sunken border with a vertical scroll bar. It keeps a caret,
// so the reader can scroll with the arrow and page keys.
QPlainTextEdit* AddHelpText(QWidget* window) {
    auto* box = new QPlainTextEdit(window);
    box->setObjectName(QStringLiteral("Text1"));
    // Qt turns each stored CR LF pair into one paragraph break.
    box->setPlainText(QString::fromUtf8(kHelpText));
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setTabChangesFocus(true);
    box->setWordWrapMode(QTextOption::WordWrap);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDocumentMargin(2);
    // Qt has no colour for the backdrop of multiple-document windows; Dark is the role its own
    // MDI area paints that backdrop with.
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Dark));
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    box->setPalette(colours);
    return box;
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
