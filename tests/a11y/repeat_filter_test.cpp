// Orca's one click command plays once; every other click and press is a move of its own, at any
// interval. Orca's repeats are told by where they land: its first click one pixel left of the
// centre of the cell's extents, its retry at the exact centre, then its press action. Steps are
// written "b2 click 436,298 @0" (a click on b2 at that point of the screen, at 0 ms),
// "b2 press @5" (the accessible press action) or "other @1" (any other input).

#include <QRect>
#include <QStringList>
#include <QTest>

#include "a11y/repeat_filter.h"
#include "reader_testing.h"

using trimorra::ui::RepeatFilter;

namespace {

// Cell b2's extents in screen pixels with the window's client area at 273,146: 105 x 97 at
// scale 1, and as Qt places it at 1.5 and 2.
const QRect kScale1(385, 250, 105, 97);
const QRect kScale15(578, 375, 158, 146);
// Both sizes are even here and at 1.5, so the centre falls on a whole pixel and nothing is
// truncated, unlike at scale 1.
const QRect kScale2(770, 500, 210, 194);

}  // namespace

// Each row is a script played to a filter of its own, so nothing is remembered from one row to the
// next.
class RepeatFilterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // `admitted` has one letter per click or press: '+' plays, '-' is a repeat and does nothing.
    void activationsInTurn_data() {
        QTest::addColumn<QRect>("extents");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("admitted");
        // Orca's click points on kScale1: (385 + 52.5 - 1, 250 + 48.5) and (385 + 52.5, ...),
        // truncated.
        QTest::newRow("Orca racing the window system: click, retry, press")
            << kScale1 << "b2 click 436,298 @0; b2 click 437,298 @2; b2 press @4"
            << "+--";
        // The press comes 1610 ms after the first click and is still its repeat; the rows at 3001
        // ms hold the other side of that bound.
        QTest::newRow("the same with the registry stalled, over 1.61 s")
            << kScale1 << "b2 click 436,298 @0; b2 click 437,298 @800; b2 press @1610"
            << "+--";
        QTest::newRow("the retry found the pointer moved: no press")
            << kScale1 << "b2 click 436,298 @0; b2 click 437,298 @2"
            << "+-";
        // Here the press is what plays, and both clicks that it overtook are dropped, 2 and 3 ms
        // after it.
        QTest::newRow("the press arriving before the clicks")
            << kScale1 << "b2 press @0; b2 click 436,298 @2; b2 click 437,298 @3"
            << "+--";
        QTest::newRow("the press arriving between the clicks")
            << kScale1 << "b2 click 436,298 @0; b2 press @1; b2 click 437,298 @2"
            << "+--";
        // At 101 ms the click is no longer taken for an overtaken one. It plays and starts a
        // command of its own, so the centre click 1 ms later is its retry.
        QTest::newRow("clicks later than the overtaking bound after a press play")
            << kScale1 << "b2 press @0; b2 click 436,298 @101; b2 click 437,298 @102"
            << "++-";
        QTest::newRow("Orca's command a second after a press on the cell")
            << kScale1 << "b2 press @0; b2 click 436,298 @1000"
            << "++";
        QTest::newRow("the retry alone after an overtaking press")
            << kScale1 << "b2 press @0; b2 click 437,298 @2"
            << "+-";
        QTest::newRow("a centre click later than the overtaking bound after a press plays")
            << kScale1 << "b2 press @0; b2 click 437,298 @101"
            << "++";
        QTest::newRow("a press after the first click alone")
            << kScale1 << "b2 click 436,298 @0; b2 press @5"
            << "+-";
        // The centre is 578 + 79 = 657 across and 375 + 73 = 448 down, so the first click lands at
        // 656.
        QTest::newRow("at scale 1.5: 158 px wide")
            << kScale15 << "b2 click 656,448 @0; b2 click 657,448 @2; b2 press @4"
            << "+--";
        // The centre is 770 + 105 = 875 across and 500 + 97 = 597 down.
        QTest::newRow("at scale 2: 210 px wide")
            << kScale2 << "b2 click 874,597 @0; b2 click 875,597 @2; b2 press @4"
            << "+--";
        QTest::newRow("a retry later than the bound plays")
            << kScale1 << "b2 click 436,298 @0; b2 click 437,298 @3001"
            << "++";
        QTest::newRow("a press later than the bound plays")
            << kScale1 << "b2 click 436,298 @0; b2 press @3001"
            << "++";
        // Only the centre point can be a retry, so a second click on the first point plays however
        // soon it follows.
        QTest::newRow("Orca's deliberate second command: the same first point again")
            << kScale1 << "b2 click 436,298 @0; b2 click 436,298 @300"
            << "++";
        // The first click at 1000 ms starts afresh: its retry and press are measured from it and
        // not from the command before.
        QTest::newRow("two whole raced commands on one cell, 1 s apart")
            << kScale1
            << "b2 click 436,298 @0; b2 click 437,298 @2; b2 press @4; "
               "b2 click 436,298 @1000; b2 click 437,298 @1002; b2 press @1004"
            << "+--+--";
        // One first click accounts for one retry. The second centre click finds it used up and
        // plays.
        QTest::newRow("the retry comes once") << kScale1
                                              << "b2 click 436,298 @0; b2 click 437,298 @2; "
                                                 "b2 click 437,298 @4"
                                              << "+-+";
        // The click on a1 ends the wait for b2's repeats. The centre click then plays as a move of
        // its own, and since it isn't on the first point, the press after it plays too. The
        // extents are b2's for every step, and a1's point is neither of the two that matter.
        QTest::newRow("another cell between") << kScale1
                                              << "b2 click 436,298 @0; a1 click 333,202 @1; "
                                                 "b2 click 437,298 @2; b2 press @3"
                                              << "++++";
        QTest::newRow("another cell's press between")
            << kScale1 << "b2 click 436,298 @0; a1 press @1; b2 press @3"
            << "+++";
        // Four steps give three letters, because other input is neither admitted nor refused.
        QTest::newRow("other input between") << kScale1
                                             << "b2 click 436,298 @0; other @1; "
                                                "b2 click 437,298 @2; b2 press @3"
                                             << "+++";
        QTest::newRow("a mouse pass at the centre, 0.3 s after a move there")
            << kScale1 << "b2 click 437,298 @0; b2 click 437,298 @300"
            << "++";
        // The order counts: a centre click that played doesn't make a later click on the first
        // point its repeat.
        QTest::newRow("a mouse pass at the pixel left of the centre after the centre")
            << kScale1 << "b2 click 437,298 @0; b2 click 436,298 @2"
            << "++";
        // The match is exact to the pixel in both directions: 299 down instead of 298 is enough to
        // play.
        QTest::newRow("a mouse pass one pixel below the retry point")
            << kScale1 << "b2 click 436,298 @0; b2 click 437,299 @2"
            << "++";
        QTest::newRow("a mouse pass two pixels right of the first point")
            << kScale1 << "b2 click 436,298 @0; b2 click 438,298 @2"
            << "++";
        QTest::newRow("a mouse player's three quick clicks on the X")
            << kScale1 << "b2 click 445,290 @0; b2 click 445,290 @3; b2 click 446,291 @5"
            << "+++";
        QTest::newRow("a mouse pass 1 s and 4 s later")
            << kScale1 << "b2 click 440,300 @0; b2 click 440,300 @1000; b2 click 440,300 @5000"
            << "+++";
        // A centre click with no first click before it plays as any other click would, and a press
        // after it is no repeat.
        QTest::newRow("a press after a click off Orca's points")
            << kScale1 << "b2 click 437,298 @0; b2 press @5"
            << "++";
        // A press can make clicks into repeats but not another press, even 5 ms later.
        QTest::newRow("two presses") << kScale1 << "b2 press @0; b2 press @5"
                                     << "++";
        // The press at 1000 ms plays and opens a new round, in which the clicks 2 and 3 ms after
        // it are again the overtaken ones.
        QTest::newRow("a deliberate raced command after one whose press came first")
            << kScale1
            << "b2 press @0; b2 click 436,298 @2; b2 click 437,298 @3; "
               "b2 press @1000; b2 click 436,298 @1002; b2 click 437,298 @1003"
            << "+--+--";
        // What the rule costs a mouse player: exactly these two pixels, in this order, in time.
        QTest::newRow("a mouse click on the retry's pixel just after one on the first's")
            << kScale1 << "b2 click 436,298 @0; b2 click 437,298 @400"
            << "+-";
    }
    // Plays the steps in order and gathers one letter per click or press, so a failure shows the
    // whole sequence and not just the first wrong step.
    void activationsInTurn() {
        QFETCH(QRect, extents);
        QFETCH(QString, steps);
        QFETCH(QString, admitted);
        ScriptedTechnology technology;
        RepeatFilter filter(technology);
        QString got;
        for (const QString& step : steps.split(QLatin1Char(';'))) {
            const QStringList words = step.simplified().split(QLatin1Char(' '));
            // The time is the last word without its @, so "@1610" gives 1610. It has to be set
            // before the filter is asked, as the filter's clock is this scripted one and moves
            // only here.
            technology.now = std::chrono::milliseconds(words.last().mid(1).toInt());
            if (words[0] == QLatin1String("other")) {
                // Stands for any input that is neither a click nor a press on a cell; it adds no
                // letter.
                filter.Forget();
                continue;
            }
            const trimorra::Cell cell = CellNamed(words[0]);
            bool admits = false;
            if (words[1] == QLatin1String("press")) {
                admits = filter.AdmitsPress(cell);
            } else {
                const QStringList xy = words[2].split(QLatin1Char(','));
                // The point and the extents are both in screen pixels, so the filter can work out
                // the centre from the rectangle alone, with no window on screen.
                admits = filter.AdmitsClick(cell, QPoint(xy[0].toInt(), xy[1].toInt()), extents);
            }
            got += admits ? QLatin1Char('+') : QLatin1Char('-');
        }
        QCOMPARE(got, admitted);
    }
};

// No widget is created, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(RepeatFilterTest)
#include "repeat_filter_test.moc"
