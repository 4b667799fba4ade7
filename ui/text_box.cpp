#include "text_box.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace trimorra::ui {

namespace {

// Rows scrolled out of a box without a scroll bar could never be brought back, so such a box
// holds its text at the first row: neither the wheel, nor the cursor keys, nor a selection
// dragged past its edge moves it. Qt sets the ranges anew whenever the text is laid out.
void HoldAtFirstRow(QPlainTextEdit* box) {
    for (QScrollBar* bar : {box->verticalScrollBar(), box->horizontalScrollBar()}) {
        QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar] { bar->setRange(0, 0); });
        bar->setRange(0, 0);
    }
}

}  // namespace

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
    if (!look.scrollBar) {
        HoldAtFirstRow(box);
    }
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
