#include "information/information_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextLayout>

#include "information/information_layout.h"
#include "information/information_text.h"
#include "widgets/pictures.h"
#include "widgets/text_box.h"

namespace trimorra::ui {

namespace {

// Whether the stored lines, each wrapped at word boundaries to the width, fit in the height
// below the margin. It stops at the first row that overflows: every row adds to the height,
// so the rest cannot bring it back, and laying them out would only cost time on a size that
// is rejected anyway.
bool LinesFit(const QStringList& lines, const QFont& font, qreal width, qreal height) {
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    qreal used = 0;
    for (const QString& line : lines) {
        QTextLayout layout(line, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width);
            used += row.height();
            if (used > height) {
                layout.endLayout();
                return false;
            }
        }
        layout.endLayout();
    }
    return true;
}

// The boxes have neither scroll bar nor room to grow, and the lines were set for a face more
// compact than most desktops' default. So the box keeps the default face and size when the
// whole text fits, and steps the size down until it does.
void FitTextToBox(QPlainTextEdit* box, const char* text, QSize size) {
    // A floor for the search: below 6 pt (8 px at 96 dpi) a text is hard to read on screen, so
    // a text that does not fit even at that size keeps it and loses its last rows.
    constexpr qreal kSmallestPointSize = 6.0;
    constexpr qreal kStep = 0.5;
    const qreal margin = box->document()->documentMargin();
    QStringList lines = QString::fromUtf8(text).split(QStringLiteral("\r\n"));
    lines.removeLast();  // the text ends with a break, after which nothing stands
    QFont font = box->font();
    for (; font.pointSizeF() > kSmallestPointSize; font.setPointSizeF(font.pointSizeF() - kStep)) {
        if (LinesFit(lines, font, size.width() - 2 * margin, size.height() - margin)) {
            break;
        }
    }
    box->setFont(font);
}

// A box without border or scroll bar, in the menu background of the desktop's scheme (Qt keeps
// that in the palette it gives menus), its text fitted to it.
QPlainTextEdit* AddTextBox(QWidget* window, const char* name, const char* text) {
    const TextBoxLook look = {false, false, QApplication::palette("QMenu").color(QPalette::Window)};
    QPlainTextEdit* box = AddReadOnlyText(window, name, text, look);
    FitTextToBox(box, text, ToPixels(PlaceOf(kInformationPlaces, name)).size());
    return box;
}

QLabel* AddLabel(QWidget* window, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), window);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

// No Linux desktop has the title's face, and Qt answers a family it lacks by sorting every
// installed face for a stand-in: a search over thousands of faces on a desktop's set, the first
// time the window is drawn. The stand-in it ends on is the desktop's own sans-serif face, the
// one the default font resolves to, so the title asks for that face by name where the named one
// is missing, at the same size and weight, and draws exactly as it did.
QFont TitleFont() {
    const QString named = QString::fromLatin1(kTitleFamily);
    const bool present = QFontDatabase::families().contains(named, Qt::CaseInsensitive);
    QFont font;
    font.setFamilies({present ? named : QFontInfo(font).family()});
    font.setPointSizeF(kTitlePointSize);
    font.setWeight(QFont::Bold);
    return font;
}

}  // namespace

QString InformationDescription() {
    // The stored line breaks fall mid-sentence; a reader's voice must run on through them.
    const QString paragraph = QString::fromUtf8(kInformationDescription).simplified();
    return QString::fromUtf8(kInformationTitle).simplified() + QStringLiteral(", ") +
           QString::fromUtf8(kInformationAuthor) + QStringLiteral(". ") + paragraph;
}

const WindowFrame InformationWindow::kFrame = kInformationFrame;

InformationWindow::InformationWindow() {
    setObjectName(QStringLiteral("about"));
    setAccessibleDescription(InformationDescription());
    ApplyFrame(*this, kFrame);
    AddElements();
    PlaceAndStack(*this, kInformationPlaces);
}

void InformationWindow::AddElements() {
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(LoadPicture(Picture::LadybirdIcon, devicePixelRatioF()));
    image->setScaledContents(true);
    image->setToolTip(QString::fromUtf8(kLadybirdTooltip));

    AddLabel(this, "Label1", kInformationTitle)->setFont(TitleFont());
    AddLabel(this, "Label2", kInformationAuthor);
    QPlainTextEdit* contact = AddTextBox(this, "Text3", kInformationContact);

    auto* ok = new QPushButton(QStringLiteral("ok"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    connect(ok, &QPushButton::clicked, this, &InformationWindow::Command1_Click);

    QPlainTextEdit* description = AddTextBox(this, "Text1", kInformationDescription);
    // The labels and the picture hold tab places too, but never take the focus.
    setTabOrder(contact, ok);
    setTabOrder(ok, description);
    contact->setFocus();
}

void InformationWindow::Command1_Click() {
    hide();
}

}  // namespace trimorra::ui
