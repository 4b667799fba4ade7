#include "a11y/spoken_words.h"

#include "lines.h"
#include "outcome_checks.h"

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

// The first line of three `mark` in the order the outcome checks read them: the one announced.
const BoardLine* CompleteLine(const Board& board, Mark mark) {
    for (const BoardLine& line : kLineTable) {
        if (board.LineComplete(line, mark)) {
            return &line;
        }
    }
    return nullptr;
}

QString LineWords(const Board& at_end, std::string_view outcome) {
    const BoardLine* line = outcome == kPlayerWinText     ? CompleteLine(at_end, Mark::X)
                            : outcome == kComputerWinText ? CompleteLine(at_end, Mark::O)
                                                          : nullptr;
    if (line == nullptr) {
        return {};
    }
    return QStringLiteral(" Ligne %1, %2, %3.")
        .arg(QString::fromUtf8(Name(line->cells[0])), QString::fromUtf8(Name(line->cells[1])),
             QString::fromUtf8(Name(line->cells[2])));
}

}  // namespace

QString TurnWords(Cell played, const Board& before, const Board& after) {
    if (after == before) {
        return {};
    }
    // A click on one's own X places nothing: the player passes and the computer plays again.
    QString words = before.Shows(played, Mark::X)
                        ? QStringLiteral("Vous passez, %1 est déjà à vous.")
                              .arg(QString::fromUtf8(Name(played)))
                        : QStringLiteral("Vous jouez %1.").arg(QString::fromUtf8(Name(played)));
    if (const Cell* answer = Answer(before, after)) {
        words += QStringLiteral(" L'ordi joue %1.").arg(QString::fromUtf8(Name(*answer)));
    }
    return words;
}

QString RefusalWords(Cell cell) {
    return QStringLiteral("%1 est à l'ordi.").arg(QString::fromUtf8(Name(cell)));
}

QString EndingWords(Cell played, const Board& before, const Board& at_end,
                    std::string_view outcome) {
    return TurnWords(played, before, at_end) + LineWords(at_end, outcome) + QLatin1Char(' ') +
           QString::fromUtf8(outcome);
}

}  // namespace trimorra::ui
