/*
 * Composes the French sentences spoken for a turn, a refused click and an ending, with each cell
 * named through NameOf; an ending's words extend the turn's.
 */
#include "a11y/spoken_words.h"

#include "outcome_checks.h"

namespace trimorra::ui {

namespace {

QString NameOf(Cell cell) {
    return QString::fromUtf8(Name(cell));
}

QString LineWords(const BoardLine& line) {
    // Starts with a space because it is appended to a finished sentence.
    return QStringLiteral(" Ligne %1, %2, %3.")
        .arg(NameOf(line.cells[0]), NameOf(line.cells[1]), NameOf(line.cells[2]));
}

}  // namespace

QString TurnWords(const Turn& turn) {
    // A click on one's own X places nothing: the player passes and the computer plays again.
    QString words = turn.play == Play::Pass
                        ? QStringLiteral("Vous passez, %1 est déjà à vous.").arg(NameOf(turn.cell))
                        : QStringLiteral("Vous jouez %1.").arg(NameOf(turn.cell));
    if (turn.answer) {
        words += QStringLiteral(" L'ordi joue %1.").arg(NameOf(*turn.answer));
    }
    return words;
}

QString RefusalWords(Cell cell) {
    return QStringLiteral("%1 est à l'ordi.").arg(NameOf(cell));
}

// Needs `turn.ending` set; its line alone is optional, and without one the outcome's text directly
// follows the turn's words.
QString EndingWords(const Turn& turn) {
    QString words = TurnWords(turn);
    if (turn.ending->line) {
        words += LineWords(*turn.ending->line);
    }
    return words + QLatin1Char(' ') + QString::fromUtf8(Text(turn.ending->outcome));
}

}  // namespace trimorra::ui
