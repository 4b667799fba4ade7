// The words that tell assistive technology what a click came to, how a game ended and why a
// click did nothing, and the information window read as sentences.

#include <QTest>

#include "a11y/spoken_words.h"
#include "information/information_window.h"
#include "turn.h"

using trimorra::BoardLine;
using trimorra::Cell;
using trimorra::Turn;

// The rows below hand whole Turn values to the test function through Qt's test table, which stores
// them by metatype. The macro specialises a Qt template, so it has to stay at global scope,
// outside the unnamed namespace, and ahead of the first column of this type.
Q_DECLARE_METATYPE(Turn)

namespace {

// The order of the cells matters: the expected words name them in the same order, so the
// antidiagonal is read a3, b2, c1.
constexpr BoardLine kRowA{{Cell::a1, Cell::a2, Cell::a3}};
constexpr BoardLine kDiagonal{{Cell::a1, Cell::b2, Cell::c3}};
constexpr BoardLine kAntidiagonal{{Cell::a3, Cell::b2, Cell::c1}};

}  // namespace

class SpokenWordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A move or a pass, the computer's answer, then for an ending the line of three of a win or
    // a loss and the outcome's own text.
    void turnWords_data() {
        using trimorra::Ending;
        using trimorra::Outcome;
        using trimorra::Play;
        QTest::addColumn<Turn>("turn");
        QTest::addColumn<QString>("words");
        // A braced list cannot be an operand of <<, so the parameter type turns it into a Turn
        // first. The words hold accented letters and are decoded as UTF-8.
        const auto row = [](const char* name, Turn turn, const char* words) {
            QTest::newRow(name) << turn << QString::fromUtf8(words);
        };
        row("a move and its answer", {Cell::b1, Play::Move, Cell::a1, std::nullopt},
            "Vous jouez b1. L'ordi joue a1.");
        row("a pass and its answer", {Cell::c3, Play::Pass, Cell::b3, std::nullopt},
            "Vous passez, c3 est déjà à vous. L'ordi joue b3.");
        // The player's move ended the game, so there is no answer and the words go straight from
        // the move to the line.
        row("the player's row",
            {Cell::a3, Play::Move, std::nullopt, Ending{Outcome::PlayerWin, kRowA}},
            "Vous jouez a3. Ligne a1, a2, a3. Vous avez gagné!");
        row("the player's diagonal",
            {Cell::c3, Play::Move, std::nullopt, Ending{Outcome::PlayerWin, kDiagonal}},
            "Vous jouez c3. Ligne a1, b2, c3. Vous avez gagné!");
        // Here the answer and the ending are both set: c1 completes a3-b2-c1, so the computer's
        // move is told before the line it made.
        row("the computer's answer makes its line",
            {Cell::b1, Play::Move, Cell::c1, Ending{Outcome::ComputerWin, kAntidiagonal}},
            "Vous jouez b1. L'ordi joue c1. Ligne a3, b2, c1. L'ordi est plus fort que vous!");
        row("the computer's line after a pass",
            {Cell::a1, Play::Pass, Cell::c1, Ending{Outcome::ComputerWin, kAntidiagonal}},
            "Vous passez, a1 est déjà à vous. L'ordi joue c1. Ligne a3, b2, c1. "
            "L'ordi est plus fort que vous!");
        // A draw has no line of three, so the "Ligne" sentence is left out and the outcome follows
        // the last mark.
        row("the player's ninth mark",
            {Cell::c3, Play::Move, std::nullopt, Ending{Outcome::Draw, std::nullopt}},
            "Vous jouez c3. La Partie est nulle.");
        row("the computer's ninth mark after a pass",
            {Cell::a1, Play::Pass, Cell::c3, Ending{Outcome::Draw, std::nullopt}},
            "Vous passez, a1 est déjà à vous. L'ordi joue c3. La Partie est nulle.");
    }
    void turnWords() {
        QFETCH(Turn, turn);
        QFETCH(QString, words);
        // The ending decides which function is tested: the first two rows have none and go through
        // TurnWords, the other six through EndingWords.
        QCOMPARE(turn.ending ? trimorra::ui::EndingWords(turn) : trimorra::ui::TurnWords(turn),
                 words);
    }

    void refusalNamesTheCell() {
        QCOMPARE(trimorra::ui::RefusalWords(Cell::b1), QStringLiteral("b1 est à l'ordi."));
        QCOMPARE(trimorra::ui::RefusalWords(Cell::c3), QStringLiteral("c3 est à l'ordi."));
    }

    // The paragraph is stored broken into the text box's lines; read out, each sentence runs
    // on in one piece.
    void informationIsReadInWholeSentences_data() {
        QTest::addColumn<QString>("sentence");
        QTest::newRow("title and author") << "Trimorra v1,2, par Léo Trimorin.";
        QTest::newRow("first sentence")
            << "Petit jeu très simple au premier coup d'oeil mais qui demande un esprit de "
               "stratégie bien développé, le trimorra reste sans contredit le jeu d'échecs "
               "improvisé par excellence.";
        QTest::newRow("second sentence") << "Mais ne perdez pas en tête que même les plus "
                                            "brillants joueurs de trimorra ne gagnent pas "
                                            "toujours!";
        QTest::newRow("third sentence")
            << "Alors si vous vous faites battre par votre ordi, ne perdez pas le moral... =)";
    }
    void informationIsReadInWholeSentences() {
        QFETCH(QString, sentence);
        const QString read = trimorra::ui::InformationDescription();
        QVERIFY2(read.contains(sentence), qPrintable(read));
        // The sentence check covers only its own row's words; this one covers the whole text, so a
        // break between two sentences fails as well.
        QVERIFY2(!read.contains(QLatin1Char('\n')) && !read.contains(QLatin1Char('\r')),
                 qPrintable(read));
    }
};

// This main creates a QCoreApplication only, so no test here may construct a widget.
QTEST_GUILESS_MAIN(SpokenWordsTest)
#include "spoken_words_test.moc"
