// One command of a screen reader's user plays once at the board window, and every other click is
// a move of its own, whatever assistive technology is listening. Orca's click command can reach a
// cell as a click one pixel left of the centre of its extents, a second click at the exact centre
// and the cell's press action; only the first plays. Steps are written "click:b2:first@3" (a
// mouse click on the cell at 3 ms on the filter's clock, at Orca's first point; "retry" is the
// exact centre, "x" the middle of the X picture) or "press:b2@5" (the accessible press action).

#include <QAccessible>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

#include "a11y/accessibility.h"
#include "a11y/spoken_notice.h"
#include "board/cell_accessible.h"
#include "reader_testing.h"

using trimorra::Cell;
using trimorra::Mark;
using trimorra::ui::Form1;

namespace {

int CountMarks(const trimorra::Board& board, Mark mark) {
    return static_cast<int>(std::count_if(trimorra::kBoardOrder.begin(),
                                          trimorra::kBoardOrder.end(),
                                          [&](Cell cell) { return board.Shows(cell, mark); }));
}

}  // namespace

class RepeatedCommandTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ReaderBoard> board_;
    QStringList said_;

    Form1& Form() { return board_->form; }

    // Where Orca's click command clicks on a cell of 105 x 97 px, and the middle of the X
    // picture (96 x 90, 8 px right of the cell), from the cell's top-left corner.
    static QPoint PointIn(const QString& where) {
        if (where == QLatin1String("first")) {
            return {51, 48};
        }
        return where == QLatin1String("retry") ? QPoint(52, 48) : QPoint(8 + 48, 45);
    }

    void Step(const QString& step) {
        const QStringList parts = step.split(QRegularExpression(QStringLiteral("[:@]")));
        board_->technology.now = std::chrono::milliseconds(parts.last().toInt());
        auto* area = Form().findChild<QWidget*>(parts[1], Qt::FindDirectChildrenOnly);
        if (parts[0] == QLatin1String("click")) {
            QTest::mouseClick(Form().windowHandle(), Qt::LeftButton, {},
                              area->pos() + PointIn(parts[2]));
            return;
        }
        QAccessible::queryAccessibleInterface(area)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        // The press is queued, as it is for a screen reader's call; deliver it now.
        QCoreApplication::sendPostedEvents();
    }

private Q_SLOTS:
    void initTestCase() {
        trimorra::ui::InstallAccessibility(&trimorra::ui::BoardElementAccessible);
    }
    void init() {
        board_ = std::make_unique<ReaderBoard>();
        Form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form()));
        said_.clear();
        connect(Form().findChild<trimorra::ui::SpokenNotice*>(), &trimorra::ui::SpokenNotice::said,
                this, [this](const QString& text) { said_ << text; });
    }
    void cleanup() { board_.reset(); }

    // With every draw r = 0 the computer answers b2 with a2, then a pass on b2 with a1. `said`
    // counts what was told: turns, refusals. Each row is played with assistive technology
    // listening and without: the outcome is the same.
    void stepsOfOneCommandOrMore_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("noughts");
        QTest::addColumn<int>("said");
        QTest::newRow("Orca's click, retry and press: one move")
            << "click:b2:first@0 click:b2:retry@2 press:b2@4" << 1 << 1;
        QTest::newRow("the same with the registry stalled, over 1.61 s")
            << "click:b2:first@0 click:b2:retry@800 press:b2@1610" << 1 << 1;
        QTest::newRow("the press arriving before the clicks")
            << "press:b2@0 click:b2:first@2 click:b2:retry@3" << 1 << 1;
        QTest::newRow("a retry that found the pointer moved, no press")
            << "click:b2:first@0 click:b2:retry@2" << 1 << 1;
        QTest::newRow("Orca's command on the computer's O: one refusal")
            << "click:b2:first@0 click:a2:first@1000 click:a2:retry@1002 press:a2@1004" << 1 << 2;
        QTest::newRow("Orca's deliberate pass 0.3 s after its move")
            << "click:b2:first@0 click:b2:retry@2 press:b2@4 click:b2:first@300" << 2 << 2;
        QTest::newRow("Orca's deliberate pass, raced too")
            << "click:b2:first@0 click:b2:first@1000 click:b2:retry@1002 press:b2@1004" << 2 << 2;
        QTest::newRow("a pass after a click on another cell")
            << "click:b2:x@0 click:a2:x@100 click:b2:x@200" << 2 << 3;
        QTest::newRow("a mouse pass on the X 0.3 s after the move")
            << "click:b2:x@0 click:b2:x@300" << 2 << 2;
        QTest::newRow("a mouse pass at the centre 1 s after a move there")
            << "click:b2:retry@0 click:b2:retry@1000" << 2 << 2;
        QTest::newRow("a mouse pass 4 s after the move")
            << "click:b2:x@0 click:b2:x@4000" << 2 << 2;
        QTest::newRow("a mouse player's three quick clicks")
            << "click:b2:x@0 click:b2:x@3 click:b2:x@5" << 3 << 3;
    }
    void stepsOfOneCommandOrMore() {
        QFETCH(QString, steps);
        QFETCH(int, noughts);
        QFETCH(int, said);
        for (const bool listening : {false, true}) {
            cleanup();
            init();
            board_->technology.listening = listening;
            for (const QString& step : steps.split(QLatin1Char(' '))) {
                Step(step);
            }
            QVERIFY(Form().board().Shows(Cell::b2, Mark::X));
            QCOMPARE(CountMarks(Form().board(), Mark::O), noughts);
            QCOMPARE(said_.size(), said);
        }
    }

    // The repeats of the command that ended a game came while its box was up; the next game's
    // first command plays at once, on the same cell too. With these draws X on a1, a3 and b2
    // leaves c1 free, and c1 completes the diagonal a3-b2-c1.
    void aNewGameOpensOnTheCellThatEndedTheLast() {
        board_->technology.listening = true;
        for (const char* step : {"click:a1:first@0", "click:a3:first@1000", "click:b2:first@2000",
                                 "click:c1:first@3000"}) {
            Step(QString::fromLatin1(step));
        }
        QCOMPARE(CountMarks(Form().board(), Mark::X), 0);  // the win, and the board cleared
        Step(QStringLiteral("click:c1:retry@3002"));
        QVERIFY(Form().board().Shows(Cell::c1, Mark::X));
        QCOMPARE(CountMarks(Form().board(), Mark::O), 1);
    }
};

QTEST_MAIN(RepeatedCommandTest)
#include "repeated_command_test.moc"
