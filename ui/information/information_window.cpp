#include "information/information_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "information/information_layout.h"
#include "information/information_text.h"
#include "widgets/pictures.h"
#include "widgets/text_box.h"

namespace trimorra::ui {

namespace {

// A floor for the sizes: below 6 pt (8 px at 96 dpi) a text is hard to read on screen, so a
// text that does not fit even at that size keeps it and loses its last rows.
constexpr qreal kSmallestPointSize = 6.0;
constexpr qreal kStep = 0.5;

// The stored lines of a text box, each wrapped at word boundaries to the width, against the
// height below the margin.
struct BoxText {
    QStringList lines;
    qreal width;
    qreal height;
};

// The height the lines take at the font, laid out no further than `enough`: every row adds to
// the height, so once past it the rest cannot bring it back.
qreal UsedHeight(const BoxText& text, const QFont& font, qreal enough) {
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    qreal used = 0;
    for (const QString& line : text.lines) {
        if (used > enough) {
            break;
        }
        QTextLayout layout(line, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid() && used <= enough;
             row = layout.createLine()) {
            row.setLineWidth(text.width);
            used += row.height();
        }
        layout.endLayout();
    }
    return used;
}

// The candidate sizes: from the default down by steps while above the floor; the first size
// at or below the floor is the last candidate, taken untried when no other fits.
struct Sizes {
    qreal first;
    int last;  // the index of that last candidate
    qreal At(int index) const { return first - index * kStep; }
};

bool FitsAt(const BoxText& text, QFont font, qreal size) {
    font.setPointSizeF(size);
    return UsedHeight(text, font, text.height) <= text.height;
}

// Whether the text would fit at `size`, told from a layout at the font's own size: a text
// drawn at a fraction of the size wraps, near enough, as it does at the full size in a box wider
// by the inverse of that fraction, and its rows are that fraction as high.
bool LooksFittingAt(const BoxText& text, const QFont& font, qreal size) {
    const qreal grown = font.pointSizeF() / size;
    const BoxText wider{text.lines, text.width * grown, text.height * grown};
    return UsedHeight(wider, font, wider.height) <= wider.height;
}

// The largest candidate at which the text fits. Every size tried is a new font engine, whose
// making asks fontconfig for a match among all of the desktop's faces, so the search starts
// where the font's own engine says the text would fit (LooksFittingAt), and from there steps up
// while the next larger size fits, or down until one does: two sizes tried when the guess is
// right. A text that fits at a size fits at every smaller one.
qreal FittingSize(const BoxText& text, const QFont& font) {
    Sizes sizes{font.pointSizeF(), 0};
    while (sizes.At(sizes.last) > kSmallestPointSize) {
        ++sizes.last;
    }
    // The default size first: its engine is there already, the labels' own.
    if (sizes.last == 0 || FitsAt(text, font, sizes.first)) {
        return sizes.first;
    }
    int index = 1;
    while (index < sizes.last && !LooksFittingAt(text, font, sizes.At(index))) {
        ++index;
    }
    // The last candidate is taken untried: it counts as fitting.
    if (index == sizes.last || FitsAt(text, font, sizes.At(index))) {
        while (index > 1 && FitsAt(text, font, sizes.At(index - 1))) {
            --index;
        }
    } else {
        do {
            ++index;
        } while (index < sizes.last && !FitsAt(text, font, sizes.At(index)));
    }
    return sizes.At(index);
}

// The boxes have neither scroll bar nor room to grow, and the lines were set for a face more
// compact than most desktops' default. So the box keeps the default face and size when the
// whole text fits, and otherwise takes the largest size, in half-points down from it, at which
// it does.
void FitTextToBox(QPlainTextEdit* box, const char* text, QSize size) {
    const qreal margin = box->document()->documentMargin();
    QStringList lines = QString::fromUtf8(text).split(QStringLiteral("\r\n"));
    lines.removeLast();  // the text ends with a break, after which nothing stands
    const BoxText fitted{lines, size.width() - 2 * margin, size.height() - margin};
    QFont font = box->font();
    if (const qreal fitting = FittingSize(fitted, font); fitting != font.pointSizeF()) {
        font.setPointSizeF(fitting);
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
    // The family's styles, of the one family: no list of every family is made.
    const bool present = !QFontDatabase::styles(named).isEmpty();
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
