// A double click on the OK of an ending box acts once: the first click closes the box, and the
// second press, which lands on the board of the next game, plays nothing. The presses are
// delivered as the window system delivers them, with timestamps chosen by the test.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "cell_accessible.h"
#include "counting_windows.h"
#include "fakes.h"
#include "form1.h"
#include "message_box_announcer.h"

using trimorra::Board;
using trimorra::Cell;
using trimorra::Mark;
using trimorra::ui::Form1;

namespace {

// How the box is closed, from inside its own event loop.
enum class Closing { ClickOnOk, ReturnKey, PressThroughAccessibility };

constexpr int kHold = 60;  // ms between the press and the release of one click
// The middle of a cell's area, in pixels of the client area.
QPoint CentreOf(Cell cell) {
    const int column = static_cast<int>(Column(cell));
    const int row = static_cast<int>(Row(cell));
    return {8 + 104 * column + 52, 8 + 96 * row + 48};
}
const QPoint kB2 = CentreOf(Cell::b2);
const QPoint kA1 = CentreOf(Cell::a1);

}  // namespace

Q_DECLARE_METATYPE(Closing)

class ClosingClickTest : public QObject {
    Q_OBJECT

private:
    trimorra::ui::MessageBoxAnnouncer announcer_;
    CountingWindows windows_;
    trimorra::testing::ScriptedClock clock_;
    trimorra::testing::FixedGenerator generator_;
    std::unique_ptr<Form1> form_;
    int now_ = 100000;  // the window system's clock, in ms

    // A press and a release of the primary button at a point of `window`, stamped `at` and
    // `at + kHold`; the clock moves on to the release.
    void ClickAt(QWindow* window, QPoint point, int at) {
        const QPointF global = window->mapToGlobal(point);
        qt_handleMouseEvent(window, point, global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, at);
        qt_handleMouseEvent(window, point, global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, at + kHold);
        now_ = at + kHold;
    }
    void ClickCell(QPoint point) { ClickAt(form_->windowHandle(), point, now_ + 1000); }

    // Plays free cells until a box is up, and closes it as `closing` says, from its own loop.
    void PlayToAnEndingClosedBy(Closing closing) {
        bool closed = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                return;
            }
            watch.stop();
            closed = true;
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            switch (closing) {
                case Closing::ClickOnOk:
                    ClickAt(box->windowHandle(), ok->mapTo(box, ok->rect().center()), now_ + 1000);
                    break;
                case Closing::ReturnKey:
                    QTest::keyClick(box, Qt::Key_Return);
                    break;
                case Closing::PressThroughAccessibility:
                    QAccessible::queryAccessibleInterface(ok)->actionInterface()->doAction(
                        QAccessibleActionInterface::pressAction());
                    break;
            }
        });
        watch.start(1);
        for (int move = 0; move < 9 && !closed; ++move) {
            const auto free =
                std::find_if(trimorra::kBoardOrder.begin(), trimorra::kBoardOrder.end(),
                             [&](Cell cell) { return form_->board().IsFree(cell); });
            QVERIFY(free != trimorra::kBoardOrder.end());
            ClickCell(CentreOf(*free));
        }
        // Pressed through accessibility, the box closes from a queued call.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(closed);
        QCOMPARE(form_->board(), Board{});
    }

private Q_SLOTS:
    void initTestCase() { trimorra::ui::InstallCellAccessibility(); }
    void init() {
        form_ = std::make_unique<Form1>(announcer_, windows_, clock_, generator_);
        announcer_.SetOwner(form_.get());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
        form_.reset();
    }

    // The second press of a double click on OK, at b2 of the empty board, `gap` ms after the
    // release that closed the box; whether it plays there.
    void secondPressAfterAnEnding_data() {
        const int interval = QApplication::doubleClickInterval();
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("plays");
        QTest::newRow("40 ms after the click on OK") << Closing::ClickOnOk << 40 << false;
        QTest::newRow("150 ms after the click on OK") << Closing::ClickOnOk << 150 << false;
        QTest::newRow("350 ms after the click on OK") << Closing::ClickOnOk << 350 << false;
        QTest::newRow("just inside the interval") << Closing::ClickOnOk << interval - 1 << false;
        QTest::newRow("once the interval is over") << Closing::ClickOnOk << interval << true;
        QTest::newRow("40 ms after Return closed the box") << Closing::ReturnKey << 40 << true;
        QTest::newRow("40 ms after a press through assistive technology")
            << Closing::PressThroughAccessibility << 40 << true;
    }
    void secondPressAfterAnEnding() {
        QFETCH(Closing, closing);
        QFETCH(int, gap);
        QFETCH(bool, plays);
        PlayToAnEndingClosedBy(closing);
        ClickAt(form_->windowHandle(), kB2, now_ + gap);
        QCOMPARE(form_->board().Shows(Cell::b2, Mark::X), plays);
        // The computer answers a move, and only a move.
        QCOMPARE(form_->board() == Board{}, !plays);
    }

    // The gesture is over with its second press: the click after it opens the next game.
    void clickAfterTheSwallowedPressPlays() {
        PlayToAnEndingClosedBy(Closing::ClickOnOk);
        ClickAt(form_->windowHandle(), kB2, now_ + 40);
        QCOMPARE(form_->board(), Board{});
        ClickCell(kA1);
        QVERIFY(form_->board().Shows(Cell::a1, Mark::X));
    }

    // A cell pressed through assistive technology is not a mouse gesture and is never taken for
    // the second half of one.
    void accessiblePressRightAfterTheClosingClickPlays() {
        PlayToAnEndingClosedBy(Closing::ClickOnOk);
        QWidget* b2 = form_->findChild<QWidget*>(QStringLiteral("b2"));
        QAccessible::queryAccessibleInterface(b2)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(form_->board().Shows(Cell::b2, Mark::X));
    }
};

QTEST_MAIN(ClosingClickTest)
#include "closing_click_test.moc"
