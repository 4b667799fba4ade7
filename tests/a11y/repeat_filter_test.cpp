// A screen reader's command that reaches a cell more than once plays once; without assistive
// technology every click counts. Activations are written "b2@800": the cell and the time in ms.

#include <QStringList>
#include <QTest>

#include "a11y/repeat_filter.h"
#include "reader_testing.h"

using trimorra::ui::RepeatFilter;

// Replays scripted activations through a RepeatFilter and compares its verdicts with the expected
// ones. Each data row sets the listening flag and the clock of a ScriptedTechnology, so seconds
// between activations pass without any real waiting.
class RepeatFilterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // `admitted` has one letter per activation: '+' plays, '-' is held back as a repeat.
    void activationsInTurn_data() {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("activations");
        QTest::addColumn<QString>("admitted");
        QTest::newRow("Orca's click, its retry at the centre and its press action")
            << true << "b2@0 b2@3 b2@5"
            << "+--";
        QTest::newRow("the same under load, near a second apart") << true << "b2@0 b2@800 b2@830"
                                                                  << "+--";
        QTest::newRow("the retry held up by one of the registry's waits")
            << true << "b2@0 b2@3 b2@3010"
            << "+--";
        QTest::newRow("the retry held up by two of them") << true << "b2@0 b2@6005 b2@6012"
                                                          << "+--";
        // This row and the next pin the edge of the window: 7999 ms after the activation that
        // played is still a repeat, 8000 ms plays.
        QTest::newRow("just inside the window") << true << "b2@0 b2@7999"
                                                << "+-";
        QTest::newRow("once the window is over") << true << "b2@0 b2@8000"
                                                 << "++";
        // A held-back repeat must not restart the window: b2@9000 comes only 3000 ms after the
        // repeat at 6000, but 9000 ms after the activation that played, so it plays.
        QTest::newRow("the window runs from the activation that played")
            << true << "b2@0 b2@6000 b2@9000"
            << "+-+";
        // Playing a1 ends the hold on b2, so b2@200 plays although its first activation was only
        // 200 ms earlier.
        QTest::newRow("another cell in between") << true << "b2@0 a1@100 b2@200"
                                                 << "+++";
        QTest::newRow("two cells in quick succession") << true << "a1@0 b2@1 a1@2"
                                                       << "+++";
        QTest::newRow("a sighted player's pass on the X just played") << false << "b2@0 b2@150"
                                                                      << "++";
        QTest::newRow("a sighted player's three quick clicks") << false << "b2@0 b2@3 b2@5"
                                                               << "+++";
    }
    void activationsInTurn() {
        QFETCH(bool, listening);
        QFETCH(QString, activations);
        QFETCH(QString, admitted);
        ScriptedTechnology technology;
        technology.listening = listening;
        // One filter serves the whole row, since each verdict depends on the activations before
        // it; a new one per row keeps rows independent.
        RepeatFilter filter(technology);
        QString got;
        for (const QString& activation : activations.split(QLatin1Char(' '))) {
            const QStringList parts = activation.split(QLatin1Char('@'));
            // The clock must be moved before Admits is called, or the activation would be judged
            // at the previous one's time.
            technology.now = std::chrono::milliseconds(parts[1].toInt());
            got += filter.Admits(CellNamed(parts[0])) ? QLatin1Char('+') : QLatin1Char('-');
        }
        QCOMPARE(got, admitted);
    }
};

// No widget is created here, so a core application without a display is enough.
QTEST_GUILESS_MAIN(RepeatFilterTest)
#include "repeat_filter_test.moc"
