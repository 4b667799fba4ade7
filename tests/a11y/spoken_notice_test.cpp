// What the board window tells a screen reader beyond its elements' names: each turn, through
// notifications that appear anew (offscreen no listener is there; the AT-SPI and Orca tests hear
// them), a refused click, the box alone for an ending and the new game after it; and where the
// notifications stand in the accessible tree, each keeping its own text.

#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <functional>

#include "a11y/accessibility.h"
#include "a11y/spoken_notice.h"
#include "board/cell_accessible.h"
#include "board_window_test.h"
#include "cell_clicks.h"

using trimorra::Cell;
using trimorra::Mark;
using trimorra::ui::Notification;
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

}  // namespace

class SpokenNoticeTest : public BoardWindowTest<CheckingAnnouncer> {
    Q_OBJECT

private:
    QStringList shown_;  // the texts the notification showed, in order

    SpokenNotice& Notice() { return *form_->findChild<SpokenNotice*>(); }
    // The notifications in the order of the window's accessible children, with their texts as
    // assistive technology reads them: "" for one hidden.
    QStringList Read() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
        QStringList read;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            if (child->role() == QAccessible::Notification) {
                read << (child->state().invisible ? QString() : child->text(QAccessible::Name));
            }
        }
        return read;
    }
    void Click(Cell cell) {
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, CentreOf(*form_, cell));
    }
    // The one cell whose O the last click added, read from the board.
    Cell NewO(const trimorra::Board& before) {
        const auto cell = std::find_if(
            trimorra::kBoardOrder.begin(), trimorra::kBoardOrder.end(),
            [&](Cell c) { return form_->board().Shows(c, Mark::O) && !before.Shows(c, Mark::O); });
        return cell == trimorra::kBoardOrder.end() ? Cell::a1 : *cell;
    }

private Q_SLOTS:
    void initTestCase() {
        trimorra::ui::InstallAccessibility(&trimorra::ui::BoardElementAccessible);
    }
    void init() {
        announcer_ = {};
        QVERIFY(ShowNewBoard());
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
        QCOMPARE(Read().mid(0, 2), shown_);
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

    // A click on an O does nothing, and says so: silence would sound like a missed click.
    void aRefusedClickIsSpoken() {
        Click(Cell::b2);
        const trimorra::Board before = form_->board();
        Click(Cell::a2);
        QCOMPARE(form_->board(), before);
        QCOMPARE(shown_, (QStringList{QStringLiteral("Vous jouez b2. L'ordi joue a2."),
                                      QStringLiteral("a2 est à l'ordi.")}));
    }

    // The move that ends a game is spoken by the box alone: while it is up nothing new has
    // appeared. Once it is gone, the new game.
    void anEndingLeavesTheWordToTheBoxThenTheNewGameIsSpoken() {
        qsizetype before_box = -1;
        announcer_.during = [&] { before_box = shown_.size(); };
        qsizetype turns = 0;
        for (int move = 0; move < 9 && announcer_.texts.empty(); ++move) {
            turns = shown_.size();
            const std::optional<Cell> free = FirstFreeCell(form_->board());
            QVERIFY(free);
            Click(*free);
        }
        QCOMPARE(announcer_.texts.size(), std::size_t{1});
        QCOMPARE(before_box, turns);
        QCOMPARE(shown_.mid(turns),
                 QStringList{QStringLiteral("Nouvelle partie : le plateau est vide.")});
    }

    // The notifications are the board window's last accessible children, each its parent's
    // child at its index, hidden until they first speak; the window is described for a screen
    // reader's user.
    void theNotificationsStandInTheWindow() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
        const QList<Notification*> notifications =
            form_->findChildren<Notification*>(Qt::FindDirectChildrenOnly);
        const auto count = static_cast<int>(SpokenNotice::kNotificationCount);
        QCOMPARE(notifications.size(), count);
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* notification =
                QAccessible::queryAccessibleInterface(notifications[i]);
            QCOMPARE(notification->role(), QAccessible::Notification);
            QCOMPARE(notification->parent(), window);
            const int index = window->indexOfChild(notification);
            QCOMPARE(index, window->childCount() - count + i);
            QCOMPARE(window->child(index), notification);
        }
        QCOMPARE(Read(), QStringList(count, QString()));
        Click(Cell::b2);
        QCOMPARE(Read().first(), QStringLiteral("Vous jouez b2. L'ordi joue a2."));
        QVERIFY(window->text(QAccessible::Description).contains(QStringLiteral("a1 à c3")));
    }

    // A screen reader may get to a notification's event after the next text has come; each
    // text therefore has a notification of its own that keeps it, until every other one has
    // spoken since.
    void eachTextKeepsANotificationOfItsOwn() {
        Click(Cell::b2);
        Click(Cell::c3);
        Click(Cell::a1);  // the computer's O: refused
        const QStringList said = {QStringLiteral("Vous jouez b2. L'ordi joue a2."),
                                  QStringLiteral("Vous jouez c3. L'ordi joue a1."),
                                  QStringLiteral("a1 est à l'ordi.")};
        QCOMPARE(Read().mid(0, 3), said);
        const auto count = static_cast<int>(SpokenNotice::kNotificationCount);
        QCOMPARE(Read().mid(3), QStringList(count - 3, QString()));
        // Round again: the oldest text gives way first.
        for (int i = 3; i <= count; ++i) {
            Notice().Say(QString::number(i));
        }
        QCOMPARE(Read().first(), QString::number(count));
        QCOMPARE(Read().mid(1, 2), said.mid(1));
    }
};

QTEST_MAIN(SpokenNoticeTest)
#include "spoken_notice_test.moc"
