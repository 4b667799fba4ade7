#include "text_box.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace trimorra::ui {

QPlainTextEdit* AddReadOnlyText(QWidget* window, const char* name, const char* text,
                                const TextBoxLook& look) {
    auto* box = new QPlainTextEdit(window);
    box->setObjectName(QString::fromLatin1(name));
    // Qt turns each stored CR LF pair into one paragraph break, so no CR is ever drawn.
    box->setPlainText(QString::fromUtf8(text));
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setTabChangesFocus(true);
    box->setWordWrapMode(QTextOption::WordWrap);
    if (look.sunken) {
        box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    } else {
        box->setFrameShape(QFrame::NoFrame);
    }
    box->setVerticalScrollBarPolicy(look.scrollBar ? Qt::ScrollBarAlwaysOn
                                                   : Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDocumentMargin(2);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, look.base);
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    box->setPalette(colours);
    return box;
}

}  // namespace trimorra::ui
