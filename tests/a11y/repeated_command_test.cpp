// One command of a screen reader's user plays once at the board window: Orca's click command
// can reach a cell as a click, a second click and the cell's press action, and only the first
// plays. Without assistive technology each click is a click of its own. Steps are written
// "click:b2@3" (a mouse click on the cell, or "press:" for the accessible press action, at 3 ms
// on the filter's clock); the test says whether assistive technology is listening.

#include <QAccessible>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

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

    void Step(const QString& step) {
        const QStringList parts = step.split(QRegularExpression(QStringLiteral("[:@]")));
        board_->technology.now = std::chrono::milliseconds(parts[2].toInt());
        const Cell cell = CellNamed(parts[1]);
        if (parts[0] == QLatin1String("click")) {
            QTest::mouseClick(Form().windowHandle(), Qt::LeftButton, {}, CentreOf(Form(), cell));
            return;
        }
        auto* area = Form().findChild<QWidget*>(parts[1], Qt::FindDirectChildrenOnly);
        QAccessible::queryAccessibleInterface(area)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        // The press is queued, as it is for a screen reader's call; deliver it now.
        QCoreApplication::sendPostedEvents();
    }

private Q_SLOTS:
    void initTestCase() { trimorra::ui::InstallCellAccessibility(); }
    void init() {
        board_ = std::make_unique<ReaderBoard>();
        Form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form()));
        said_.clear();
        connect(Form().findChild<trimorra::ui::SpokenNotice*>(), &trimorra::ui::SpokenNotice::said,
                this, [this](const QString& text) { said_ << text; });
    }
    void cleanup() { board_.reset(); }

    // With every draw r = 0 the computer answers b2 with a2. `said` counts what was told:
    // turns, refusals.
    void stepsOfOneCommandOrMore_data() {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("noughts");
        QTest::addColumn<int>("said");
        QTest::newRow("Orca's click, retry and press: one move")
            << true << "click:b2@0 click:b2@3 press:b2@5" << 1 << 1;
        QTest::newRow("the same near a second apart")
            << true << "click:b2@0 click:b2@800 press:b2@830" << 1 << 1;
        QTest::newRow("the retry and the press held up six seconds by the registry")
            << true << "click:b2@0 click:b2@6005 press:b2@6012" << 1 << 1;
        QTest::newRow("a retry that found the pointer moved, no press")
            << true << "click:b2@0 click:b2@4" << 1 << 1;
        QTest::newRow("Orca's command on the computer's O: one refusal")
            << true << "click:b2@0 click:a2@9000 click:a2@9003 press:a2@9005" << 1 << 2;
        QTest::newRow("a deliberate pass once the window is over")
            << true << "click:b2@0 click:b2@8500" << 2 << 2;
        QTest::newRow("a pass after a click on another cell")
            << true << "click:b2@0 click:a2@100 click:b2@200" << 2 << 3;
        QTest::newRow("a sighted player's pass on the X just played")
            << false << "click:b2@0 click:b2@150" << 2 << 2;
        QTest::newRow("a sighted player's three quick clicks")
            << false << "click:b2@0 click:b2@3 click:b2@5" << 3 << 3;
    }
    void stepsOfOneCommandOrMore() {
        QFETCH(bool, listening);
        QFETCH(QString, steps);
        QFETCH(int, noughts);
        QFETCH(int, said);
        board_->technology.listening = listening;
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            Step(step);
        }
        QVERIFY(Form().board().Shows(Cell::b2, Mark::X));
        QCOMPARE(CountMarks(Form().board(), Mark::O), noughts);
        QCOMPARE(said_.size(), said);
    }

    // The repeats of the command that ended a game came while its box was up; the next game's
    // first command plays at once, on the same cell too. With these draws X on a1, a3 and b2
    // leaves c1 free, and c1 completes the diagonal a3-b2-c1.
    void aNewGameOpensOnTheCellThatEndedTheLast() {
        board_->technology.listening = true;
        for (const char* step :
             {"click:a1@0", "click:a3@9000", "click:b2@18000", "click:c1@27000"}) {
            Step(QString::fromLatin1(step));
        }
        QCOMPARE(CountMarks(Form().board(), Mark::X), 0);  // the win, and the board cleared
        Step(QStringLiteral("click:c1@27500"));
        QVERIFY(Form().board().Shows(Cell::c1, Mark::X));
        QCOMPARE(CountMarks(Form().board(), Mark::O), 1);
    }
};

QTEST_MAIN(RepeatedCommandTest)
#include "repeated_command_test.moc"
