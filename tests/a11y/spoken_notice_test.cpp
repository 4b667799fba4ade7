// What the board window tells a screen reader beyond its elements' names: each turn, through a
// notification that appears anew (offscreen no listener is there; the AT-SPI and Orca tests hear
// it), nothing for a refused click, the box alone for an
// ending and the new game after it; and where that notification stands in the accessible tree.

#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <functional>

#include "../ui/counting_windows.h"
#include "cell_accessible.h"
#include "fakes.h"
#include "form1.h"
#include "spoken_notice.h"

using trimorra::Cell;
using trimorra::Mark;
using trimorra::ui::Form1;
using trimorra::ui::SpokenNotice;

namespace {

// Runs a check of the test's while the announcement is up.
class CheckingAnnouncer final : public trimorra::Announcer {
public:
    void Announce(std::string_view text) override {
        texts.emplace_back(text);
        if (during) {
            during();
        }
    }
    std::vector<std::string> texts;
    std::function<void()> during;
};

QString NameOf(Cell cell) {
    return QString::fromLatin1(Name(cell).data(), 2);
}

QPoint CentreOf(Cell cell) {
    const int column = static_cast<int>(Column(cell));
    const int row = static_cast<int>(Row(cell));
    return {8 + 104 * column + 52, 8 + 96 * row + 48};
}

}  // namespace

class SpokenNoticeTest : public QObject {
    Q_OBJECT

private:
    CheckingAnnouncer announcer_;
    CountingWindows windows_;
    trimorra::testing::ScriptedClock clock_;
    trimorra::testing::FixedGenerator generator_;
    std::unique_ptr<Form1> form_;
    QStringList shown_;  // the texts the notification showed, in order

    SpokenNotice& Notice() { return *form_->findChild<SpokenNotice*>(); }
    void Click(Cell cell) {
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, CentreOf(cell));
    }
    // The one cell whose O the last click added, read from the board.
    Cell NewO(const trimorra::Board& before) {
        const auto cell = std::find_if(
            trimorra::kBoardOrder.begin(), trimorra::kBoardOrder.end(),
            [&](Cell c) { return form_->board().Shows(c, Mark::O) && !before.Shows(c, Mark::O); });
        return cell == trimorra::kBoardOrder.end() ? Cell::a1 : *cell;
    }

private Q_SLOTS:
    void initTestCase() { trimorra::ui::InstallCellAccessibility(); }
    void init() {
        announcer_ = {};
        form_ = std::make_unique<Form1>(announcer_, windows_, clock_, generator_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        shown_.clear();
        connect(&Notice(), &SpokenNotice::said, this,
                [this](const QString& text) { shown_ << text; });
    }
    void cleanup() { form_.reset(); }

    // With every draw r = 0 the computer answers b2 with a2, and then blocks a1-b2-c3 at a1.
    void eachTurnIsSpokenInTheOrderPlayed() {
        Click(Cell::b2);
        QCOMPARE(shown_, QStringList{QStringLiteral("Vous jouez b2. L'ordi joue a2.")});
        Click(Cell::c3);
        QCOMPARE(shown_, (QStringList{QStringLiteral("Vous jouez b2. L'ordi joue a2."),
                                      QStringLiteral("Vous jouez c3. L'ordi joue a1.")}));
        QVERIFY(Notice().IsShown());
    }

    // A click on one's own X places nothing; the computer plays again, and that is told.
    void aPassIsSpokenAsOne() {
        Click(Cell::b2);
        const trimorra::Board before = form_->board();
        Click(Cell::b2);
        QCOMPARE(shown_.size(), 2);
        QCOMPARE(shown_.last(), QStringLiteral("Vous passez, b2 est déjà à vous. L'ordi joue %1.")
                                    .arg(NameOf(NewO(before))));
    }

    // A click on an O does nothing, so nothing is spoken, not even the last turn again.
    void aRefusedClickSaysNothing() {
        Click(Cell::b2);
        Click(Cell::a2);
        QCOMPARE(shown_, QStringList{QStringLiteral("Vous jouez b2. L'ordi joue a2.")});
    }

    // The move that ends a game is spoken by the box alone: while it is up nothing new has
    // appeared. Once it is gone, the new game.
    void anEndingLeavesTheWordToTheBoxThenTheNewGameIsSpoken() {
        qsizetype before_box = -1;
        announcer_.during = [&] { before_box = shown_.size(); };
        qsizetype turns = 0;
        for (int move = 0; move < 9 && announcer_.texts.empty(); ++move) {
            turns = shown_.size();
            const auto free =
                std::find_if(trimorra::kBoardOrder.begin(), trimorra::kBoardOrder.end(),
                             [&](Cell cell) { return form_->board().IsFree(cell); });
            Click(*free);
        }
        QCOMPARE(announcer_.texts.size(), std::size_t{1});
        QCOMPARE(before_box, turns);
        QCOMPARE(shown_.mid(turns),
                 QStringList{QStringLiteral("Nouvelle partie : le plateau est vide.")});
    }

    // The notification is the board window's last accessible child, hidden until it first
    // speaks; the window is described for a screen reader's user.
    void theNotificationStandsInTheWindow() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(&Notice());
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->parent(), window);
        const int index = window->indexOfChild(notice);
        QCOMPARE(index, window->childCount() - 1);
        QCOMPARE(window->child(index), notice);
        QVERIFY(notice->state().invisible);
        Click(Cell::b2);
        QVERIFY(!notice->state().invisible);
        QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Vous jouez b2. L'ordi joue a2."));
        QVERIFY(window->text(QAccessible::Description).contains(QStringLiteral("a1 à c3")));
    }
};

QTEST_MAIN(SpokenNoticeTest)
#include "spoken_notice_test.moc"
