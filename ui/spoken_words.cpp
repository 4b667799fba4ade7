#include "spoken_words.h"

#include "about_text.h"
#include "element_names.h"

namespace trimorra::ui {

namespace {

// The one cell that gained an O, if any.
const Cell* Answer(const Board& before, const Board& after) {
    for (const Cell& cell : kBoardOrder) {
        if (after.Shows(cell, Mark::O) && !before.Shows(cell, Mark::O)) {
            return &cell;
        }
    }
    return nullptr;
}

}  // namespace

QString TurnWords(Cell played, const Board& before, const Board& after) {
    if (after == before) {
        return {};
    }
    // A click on one's own X places nothing: the player passes and the computer plays again.
    QString words =
        before.Shows(played, Mark::X)
            ? QStringLiteral("Vous passez, %1 est déjà à vous.").arg(ToQString(Name(played)))
            : QStringLiteral("Vous jouez %1.").arg(ToQString(Name(played)));
    if (const Cell* answer = Answer(before, after)) {
        words += QStringLiteral(" L'ordi joue %1.").arg(ToQString(Name(*answer)));
    }
    return words;
}

QString AboutDescription() {
    // The stored line breaks fall mid-sentence; a reader's voice must run on through them.
    const QString paragraph = QString::fromUtf8(kAboutDescription).simplified();
    return QString::fromUtf8(kAboutTitle).simplified() + QStringLiteral(", ") +
           QString::fromUtf8(kAboutAuthor) + QStringLiteral(". ") + paragraph;
}

}  // namespace trimorra::ui
