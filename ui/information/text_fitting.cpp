#include "information/text_fitting.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextDocument>
#include <QTextLayout>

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

}  // namespace

qreal FittingPointSize(const char* text, QSize size, qreal margin, const QFont& font) {
    QStringList lines = QString::fromUtf8(text).split(QStringLiteral("\r\n"));
    lines.removeLast();  // the text ends with a break, after which nothing stands
    return FittingSize({lines, size.width() - 2 * margin, size.height() - margin}, font);
}

void FitTextToBox(QPlainTextEdit* box, const char* text, QSize size) {
    QFont font = box->font();
    const qreal fitting = FittingPointSize(text, size, box->document()->documentMargin(), font);
    if (fitting != font.pointSizeF()) {
        font.setPointSizeF(fitting);
    }
    box->setFont(font);
}

}  // namespace trimorra::ui
