#include "widgets/text_box.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace trimorra::ui {

namespace {

// Qt's plain text layout takes the widest row plus its own default margins of 4 px a side
// whenever it measures the text again, whatever the document's margin is; with our margins of
// 2 px it reports the text 4 px wider than it is, and a box whose widest row comes within
// those 4 px of the edge scrolls sideways. This one reports the widest row plus the margins
// the document has, and changes nothing of how the text is laid out or drawn.
class RowWidthLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QSizeF documentSize() const override {
        qreal widest = 0;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* rows = block.layout();
            for (int i = 0; i < rows->lineCount(); ++i) {
                widest = qMax(widest, rows->lineAt(i).naturalTextWidth());
            }
        }
        QSizeF size = QPlainTextDocumentLayout::documentSize();
        size.setWidth(widest + 2 * document()->documentMargin());
        return size;
    }
};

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
    auto* document = new QTextDocument(box);
    document->setDocumentLayout(new RowWidthLayout(document));
    document->documentLayout()->setPaintDevice(box->viewport());
    box->setDocument(document);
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
    box->document()->setDocumentMargin(kTextBoxMargin);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, look.base);
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    box->setPalette(colours);
    return box;
}

}  // namespace trimorra::ui
