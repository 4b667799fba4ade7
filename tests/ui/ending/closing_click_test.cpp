// A double click on the OK of an ending box acts once: the first click closes the box, and the
// second press, which lands on the board of the next game, plays nothing. A double click is
// close in time and in place, by the toolkit's double-click interval and distance; any other
// press after the box is a move. The presses are delivered as the window system delivers them,
// with timestamps and places chosen by the test.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStyleHints>
#include <QTest>
#include <optional>

#include "a11y/accessibility.h"
#include "announcement_watch.h"
#include "board/cell_accessible.h"
#include "board_window_test.h"
#include "cell_clicks.h"
#include "ending/message_box_announcer.h"

using trimorra::Board;
using trimorra::Cell;
using trimorra::Mark;
using trimorra::ui::Form1;

namespace {

// How the box is closed, from inside its own event loop. A press on OK that slides off it
// before the release leaves the box up; Return closes it then.
enum class Closing { ClickOnOk, ReturnKey, PressThroughAccessibility, SlideOffOkThenReturn };

// Where the press after the box lands: by the release that closed it (for a box closed without
// a click, where OK was), or on the cell a1, well away from it.
enum class Landing { ByTheRelease, OnA1 };

constexpr int kHold = 60;       // ms between the press and the release of one click
constexpr int kInterval = 400;  // the double-click interval the test sets

}  // namespace

Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(Landing)

class ClosingClickTest : public BoardWindowTest<trimorra::ui::MessageBoxAnnouncer> {
    Q_OBJECT

private:
    int now_ = 100000;  // the window system's clock, in ms

    QPoint closing_place_;  // on the screen: the release that closed the box, or OK's middle

    // A press and a release of the primary button at a point of `window`, stamped `at` and
    // `at + kHold`; the release lands at `release`, by default where the press did. The clock
    // moves on to the release.
    void ClickAt(QWindow* window, QPoint point, int at, std::optional<QPoint> release = {}) {
        const QPoint up = release.value_or(point);
        qt_handleMouseEvent(window, point, window->mapToGlobal(point), Qt::LeftButton,
                            Qt::LeftButton, QEvent::MouseButtonPress, {}, at);
        qt_handleMouseEvent(window, up, window->mapToGlobal(up), Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, at + kHold);
        now_ = at + kHold;
    }

    // A click on the board at a point of the screen, `gap` ms after the last release.
    void ClickBoardAt(QPoint global, int gap) {
        ClickAt(form_->windowHandle(), form_->mapFromGlobal(global), now_ + gap);
    }

    // The middle of the cell's area on the screen.
    QPoint GlobalCentreOf(Cell cell) const { return form_->mapToGlobal(CentreOf(*form_, cell)); }

    // The cell whose area takes a click at a point of the screen.
    std::optional<Cell> CellAt(QPoint global) const {
        const QWidget* hit = form_->childAt(form_->mapFromGlobal(global));
        if (hit == nullptr) {
            return std::nullopt;
        }
        for (Cell cell : trimorra::kBoardOrder) {
            if (hit->objectName() == NameOf(cell)) {
                return cell;
            }
        }
        return std::nullopt;
    }

    void Close(QMessageBox* box, Closing closing) {
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        const QPoint middle = ok->mapTo(box, ok->rect().center());
        closing_place_ = box->mapToGlobal(middle);
        switch (closing) {
            case Closing::ClickOnOk:
                ClickAt(box->windowHandle(), middle, now_ + 1000);
                break;
            case Closing::ReturnKey:
                QTest::keyClick(box, Qt::Key_Return);
                break;
            case Closing::PressThroughAccessibility:
                QAccessible::queryAccessibleInterface(ok)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
                break;
            case Closing::SlideOffOkThenReturn: {
                const QPoint off = middle - QPoint(ok->width(), 0);
                ClickAt(box->windowHandle(), middle, now_ + 1000, off);
                QVERIFY(box->isVisible());
                closing_place_ = box->mapToGlobal(off);
                QTest::keyClick(box, Qt::Key_Return);
                break;
            }
        }
    }

    // Plays free cells until a box is up, and closes it as `closing` says, from its own loop.
    void PlayToAnEndingClosedBy(Closing closing) {
        const AnnouncementWatch watch([&](QMessageBox& box) { Close(&box, closing); },
                                      AnnouncementWatch::Boxes::First,
                                      AnnouncementWatch::Closing::ByTheCheck);
        for (int move = 0; move < 9 && watch.boxes() == 0; ++move) {
            const std::optional<Cell> free = FirstFreeCell(form_->board());
            QVERIFY(free);
            ClickBoardAt(GlobalCentreOf(*free), 1000);
        }
        // Pressed through accessibility, the box closes from a queued call.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(watch.boxes() == 1);
        QCOMPARE(form_->board(), Board{});
        // The press by the release must land on a cell, and a1 lie beyond the distance.
        QVERIFY(CellAt(closing_place_));
        QVERIFY((GlobalCentreOf(Cell::a1) - closing_place_).manhattanLength() > 4 * Distance());
    }

    static int Distance() { return QGuiApplication::styleHints()->mouseDoubleClickDistance(); }

private Q_SLOTS:
    void initTestCase() {
        trimorra::ui::InstallAccessibility(&trimorra::ui::BoardElementAccessible);
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(kInterval);
    }
    void init() {
        QVERIFY(ShowNewBoard());
        announcer_.SetOwner(form_.get());
    }
    void cleanup() {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
        form_.reset();
    }

    // The press after the box, `gap` ms after the release that closed it and `offset` px
    // from where it lands; whether it plays there.
    void pressAfterAnEnding_data() {
        const int far = Distance() + 1;
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<int>("gap");
        QTest::addColumn<Landing>("landing");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("plays");
        const auto row = [](const char* name, Closing closing, int gap, Landing landing,
                            QPoint offset, bool plays) {
            QTest::newRow(name) << closing << gap << landing << offset << plays;
        };
        const Closing click = Closing::ClickOnOk;
        const Landing there = Landing::ByTheRelease;
        row("double click, 40 ms", click, 40, there, {}, false);
        row("double click, 150 ms", click, 150, there, {}, false);
        row("double click, 350 ms", click, 350, there, {}, false);
        row("double click, just inside the interval", click, kInterval - 1, there, {}, false);
        row("same place once the interval is over", click, kInterval, there, {}, true);
        row("double click, the distance away", click, 150, there, {Distance(), Distance()}, false);
        row("just beyond the distance, sideways", click, 150, there, {far, 0}, true);
        row("just beyond the distance, downwards", click, 150, there, {0, far}, true);
        row("just beyond the distance, upwards", click, 150, there, {0, -far}, true);
        row("just beyond the distance, to the left", click, 150, there, {-far, 0}, true);
        row("on a1, 150 ms after the click on OK", click, 150, Landing::OnA1, {}, true);
        row("on a1, 300 ms after the click on OK", click, 300, Landing::OnA1, {}, true);
        row("40 ms after Return closed the box", Closing::ReturnKey, 40, there, {}, true);
        row("40 ms after a press through assistive technology", Closing::PressThroughAccessibility,
            40, there, {}, true);
        // The release off OK left the box up: the key, not the click, closed it.
        row("at once, where a press slid off OK before Return", Closing::SlideOffOkThenReturn, 40,
            there, {}, true);
    }
    void pressAfterAnEnding() {
        QFETCH(Closing, closing);
        QFETCH(int, gap);
        QFETCH(Landing, landing);
        QFETCH(QPoint, offset);
        QFETCH(bool, plays);
        PlayToAnEndingClosedBy(closing);
        const QPoint at =
            (landing == Landing::OnA1 ? GlobalCentreOf(Cell::a1) : closing_place_) + offset;
        const std::optional<Cell> cell = CellAt(at);
        QVERIFY(cell);
        ClickBoardAt(at, gap);
        QCOMPARE(form_->board().Shows(*cell, Mark::X), plays);
        // The computer answers a move, and only a move.
        QCOMPARE(form_->board() == Board{}, !plays);
    }

    // The gesture is over with its second press: the click after it opens the next game.
    void clickAfterTheSwallowedPressPlays() {
        PlayToAnEndingClosedBy(Closing::ClickOnOk);
        ClickBoardAt(closing_place_, 40);
        QCOMPARE(form_->board(), Board{});
        ClickBoardAt(GlobalCentreOf(Cell::a1), 1000);
        QVERIFY(form_->board().Shows(Cell::a1, Mark::X));
    }

    // A double click is two presses: after a quick move elsewhere, a press back by the closing
    // click, still within the interval of it, is a move of its own.
    void pressAfterAQuickMovePlays() {
        PlayToAnEndingClosedBy(Closing::ClickOnOk);
        const QPoint ok = closing_place_;
        const int release = now_;
        ClickBoardAt(GlobalCentreOf(Cell::a1), 100);
        QVERIFY(form_->board().Shows(Cell::a1, Mark::X));
        const Cell cell = *CellAt(ok);
        QVERIFY(form_->board().IsFree(cell));
        ClickAt(form_->windowHandle(), form_->mapFromGlobal(ok), release + 300);
        QVERIFY(form_->board().Shows(cell, Mark::X));
    }

    // Away from any ending, two quick clicks on a cell are two clicks, though the toolkit
    // delivers the second press as a double click: the X, then a pass on it, which the
    // computer answers again.
    void doubleClickOnACellInPlayIsTwoClicks() {
        ClickBoardAt(GlobalCentreOf(Cell::a1), 1000);
        ClickBoardAt(GlobalCentreOf(Cell::a1), 40);
        int xs = 0;
        int os = 0;
        for (Cell cell : trimorra::kBoardOrder) {
            xs += form_->board().Shows(cell, Mark::X) ? 1 : 0;
            os += form_->board().Shows(cell, Mark::O) ? 1 : 0;
        }
        QVERIFY(form_->board().Shows(Cell::a1, Mark::X));
        QCOMPARE(xs, 1);
        QCOMPARE(os, 2);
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
