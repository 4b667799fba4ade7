// The words that tell assistive technology how a game ended and why a click did nothing, and the
// information window read as sentences. Boards are in the notation of board_notation.h.

#include <QTest>

#include "a11y/spoken_words.h"
#include "board_notation.h"
#include "information/information_window.h"
#include "outcome_checks.h"

using trimorra::Cell;
using trimorra::testing::ParseBoard;

// Compares the sentences built for assistive technology with their exact French wording, with no
// window open. Qt Test calls a slot ending in _data to fill a table, then runs the slot of the
// same name once per row; QFETCH looks a column up by name and type, so both slots must change
// together. A Cell travels through the table inside a QVariant, hence the metatype declaration,
// which has to stand outside any namespace and before the columns that use it.
Q_DECLARE_METATYPE(Cell)

class SpokenWordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The deciding turn, the line of three for a win or a loss, then the outcome's own text.
    void endingWords_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<Cell>("played");
        QTest::addColumn<QString>("atEnd");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("words");
        const QString win = QString::fromUtf8(trimorra::kPlayerWinText);
        const QString loss = QString::fromUtf8(trimorra::kComputerWinText);
        const QString draw = QString::fromUtf8(trimorra::kDrawText);
        QTest::newRow("the player's row") << "XX./OO./..." << Cell::a3 << "XXX/OO./..." << win
                                          << "Vous jouez a3. Ligne a1, a2, a3. Vous avez gagné!";
        // a3 completes both a1-a2-a3 and the diagonal a3-b2-c1; only the first is to be named.
        QTest::newRow("two lines at once: the first the checks read")
            << "XX./OX./X.O" << Cell::a3 << "XXX/OX./X.O" << win
            << "Vous jouez a3. Ligne a1, a2, a3. Vous avez gagné!";
        // The board is full here, yet the line decides: a win is announced, not a draw.
        QTest::newRow("the player's diagonal on the last free cell")
            << "XOO/OXX/XO." << Cell::c3 << "XOO/OXX/XOX" << win
            << "Vous jouez c3. Ligne a1, b2, c3. Vous avez gagné!";
        // Two cells differ between the boards: b1 is the click, so c1 must be told as the
        // computer's answer.
        QTest::newRow("the computer's answer makes its line")
            << "XXO/.O./..." << Cell::b1 << "XXO/XO./O.." << loss
            << "Vous jouez b1. L'ordi joue c1. Ligne a3, b2, c1. L'ordi est plus fort que vous!";
        // a1 already holds an X before the click, which makes the turn a pass; the one new mark,
        // c1, is the computer's.
        QTest::newRow("the computer's line after a pass")
            << "X.O/.O./..X" << Cell::a1 << "X.O/.O./O.X" << loss
            << "Vous passez, a1 est déjà à vous. L'ordi joue c1. Ligne a3, b2, c1. "
               "L'ordi est plus fort que vous!";
        QTest::newRow("the player's ninth mark, no line")
            << "XOX/XOO/OX." << Cell::c3 << "XOX/XOO/OXX" << draw
            << "Vous jouez c3. La Partie est nulle.";
        // c1, c2 and c3 all hold an O at the end, but the outcome passed in is the draw text, so
        // no line may be named.
        QTest::newRow("the computer's ninth mark after a pass: a draw, line or not")
            << "XOX/XXO/OO." << Cell::a1 << "XOX/XXO/OOO" << draw
            << "Vous passez, a1 est déjà à vous. L'ordi joue c3. La Partie est nulle.";
    }
    void endingWords() {
        QFETCH(QString, before);
        QFETCH(Cell, played);
        QFETCH(QString, atEnd);
        QFETCH(QString, outcome);
        QFETCH(QString, words);
        // The string_view below owns nothing; this named array keeps the UTF-8 bytes alive during
        // the call.
        const QByteArray text = outcome.toUtf8();
        QCOMPARE(trimorra::ui::EndingWords(
                     played, ParseBoard(before.toStdString()), ParseBoard(atEnd.toStdString()),
                     std::string_view(text.constData(), static_cast<std::size_t>(text.size()))),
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
        // contains() proves one sentence unbroken but says nothing of the gaps between sentences;
        // this catches a line break left there.
        QVERIFY2(!read.contains(QLatin1Char('\n')) && !read.contains(QLatin1Char('\r')),
                 qPrintable(read));
    }
};

// Creates a QCoreApplication only, so nothing called from these tests may build a widget.
QTEST_GUILESS_MAIN(SpokenWordsTest)
#include "spoken_words_test.moc"
