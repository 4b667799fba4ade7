// What assistive technology reads of the program and what it can do with it: the cells as named
// buttons that follow the board and press like a click, the buttons named by their tooltips,
// the windows by their captions, and the announcement's text while its box is up.

#include <QAccessible>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "a11y/accessibility.h"
#include "announcement_watch.h"
#include "board/cell_accessible.h"
#include "cell_clicks.h"
#include "help/help_window.h"
#include "information/information_window.h"
#include "shell.h"
#include "shell_test_base.h"

using trimorra::Cell;
using trimorra::Mark;

namespace {

QString ExpectedName(const trimorra::Board& board, Cell cell) {
    if (board.Shows(cell, Mark::X)) {
        return NameOf(cell) + QStringLiteral(", X");
    }
    if (board.Shows(cell, Mark::O)) {
        return NameOf(cell) + QStringLiteral(", O");
    }
    return NameOf(cell) + QStringLiteral(", vide");
}

int CountMarks(const trimorra::Board& board, Mark mark) {
    return static_cast<int>(std::count_if(trimorra::kBoardOrder.begin(),
                                          trimorra::kBoardOrder.end(),
                                          [&](Cell cell) { return board.Shows(cell, mark); }));
}

// Every descendant's name, depth first: what a screen reader can reach inside a window.
QStringList Names(QAccessibleInterface* iface) {
    QStringList names{iface->text(QAccessible::Name)};
    for (int i = 0; i < iface->childCount(); ++i) {
        names += Names(iface->child(i));
    }
    return names;
}

}  // namespace

class CellAccessibleTest : public ShellTestBase {
    Q_OBJECT

private:
    const trimorra::Board& Board() { return shell_->form1().board(); }
    QAccessibleInterface* Of(const QString& name) {
        auto* widget = Form().findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }
    QAccessibleInterface* Of(Cell cell) { return Of(NameOf(cell)); }

    // Presses the cell through its accessible action and lets the queued press run.
    void Press(Cell cell) {
        QAccessibleActionInterface* action = Of(cell)->actionInterface();
        QVERIFY(action);
        action->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(0);
    }
    void CheckNamesFollowTheBoard() {
        for (Cell cell : trimorra::kBoardOrder) {
            QCOMPARE(Of(cell)->text(QAccessible::Name), ExpectedName(Board(), cell));
        }
    }
    // The current names of the cells whose name changed since they were last asked: the cells
    // that the board window tells assistive technology about (offscreen no listener is there
    // to receive the telling itself; the test through AT-SPI hears it).
    QStringList TakeChanges() {
        QStringList changed;
        for (Cell cell : trimorra::kBoardOrder) {
            auto* iface = dynamic_cast<trimorra::ui::CellAccessible*>(Of(cell));
            if (iface->TakeNameChange()) {
                changed << iface->text(QAccessible::Name);
            }
        }
        return changed;
    }

private Q_SLOTS:
    void initTestCase() {
        trimorra::ui::InstallAccessibility(&trimorra::ui::BoardElementAccessible);
    }
    void init() {
        QVERIFY(StartShell());
        TakeChanges();
    }
    void cleanup() { shell_.reset(); }

    void cellsAreNamedButtonsWithAPressAction() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Form());
        for (Cell cell : trimorra::kBoardOrder) {
            QAccessibleInterface* iface = Of(cell);
            QVERIFY(iface);
            QCOMPARE(iface->role(), QAccessible::Button);
            QCOMPARE(iface->text(QAccessible::Name), NameOf(cell) + QStringLiteral(", vide"));
            QCOMPARE(iface->actionInterface()->actionNames(),
                     QStringList{QAccessibleActionInterface::pressAction()});
            QVERIFY(!iface->state().focusable);
            QCOMPARE(iface->parent(), window);
            QVERIFY(window->indexOfChild(iface) >= 0);
        }
    }

    // The press runs the entry point: the player's X, then the computer's answer. Each cell
    // whose mark changed has a change to tell, once, and the keyboard focus stays on the quit
    // button.
    void pressPlaysTheCellAndTellsTheChanges() {
        QWidget* focus = Form().focusWidget();
        QCOMPARE(focus->objectName(), QStringLiteral("Command1"));
        Press(Cell::b2);
        QVERIFY(Board().Shows(Cell::b2, Mark::X));
        QCOMPARE(CountMarks(Board(), Mark::O), 1);
        CheckNamesFollowTheBoard();
        QStringList changed;
        for (Cell cell : trimorra::kBoardOrder) {
            if (!Board().IsFree(cell)) {
                changed << ExpectedName(Board(), cell);
            }
        }
        QCOMPARE(TakeChanges(), changed);
        QVERIFY(TakeChanges().isEmpty());
        QCOMPARE(Form().focusWidget(), focus);
    }

    // A press on a cell that shows O is refused as a click is: nothing changes, nothing to tell.
    void pressOnAnOIsRefusedSilently() {
        Press(Cell::b2);
        const trimorra::Board before = Board();
        TakeChanges();
        for (Cell cell : trimorra::kBoardOrder) {
            if (before.Shows(cell, Mark::O)) {
                Press(cell);
            }
        }
        QCOMPARE(Board(), before);
        QVERIFY(TakeChanges().isEmpty());
    }

    // Pressing free cells in board order always ends in an announcement. While its box is up
    // its caption and text can be read, the cells name the deciding position and pressing them
    // does nothing; after OK every cell is empty again.
    void announcementIsReadableWhileUp() {
        QString read;
        const AnnouncementWatch watch([&](QMessageBox& box) {
            read = box.text();
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&box);
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Trimorra"));
            const QStringList names = Names(iface);
            QVERIFY2(names.contains(box.text()), qPrintable(names.join(QLatin1Char('|'))));
            CheckNamesFollowTheBoard();
            // A press while the box is up does nothing, as a click does nothing.
            const trimorra::Board during = Board();
            for (Cell cell : trimorra::kBoardOrder) {
                Press(cell);
            }
            QCOMPARE(Board(), during);
        });
        for (int press = 0; press < 9 && read.isEmpty(); ++press) {
            const std::optional<Cell> free = FirstFreeCell(Board());
            QVERIFY(free);
            Press(*free);
        }
        // A box that the check failed to dismiss would block the next test.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->done(0);
        }
        const QStringList texts = {QStringLiteral("Vous avez gagné!"),
                                   QStringLiteral("L'ordi est plus fort que vous!"),
                                   QStringLiteral("La Partie est nulle.")};
        QVERIFY2(texts.contains(read), qPrintable(read));
        QCOMPARE(Board(), trimorra::Board{});
        CheckNamesFollowTheBoard();
    }

    void buttonsAreNamedByTheirTooltips_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("quit") << "Command1"
                              << "Quitter";
        QTest::newRow("information") << "Command2"
                                     << "Infos";
        QTest::newRow("help") << "Command3"
                              << "Aide";
    }
    void buttonsAreNamedByTheirTooltips() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QAccessibleInterface* iface = Of(button);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY(iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    void windowsCarryTheirCaptions() {
        Form().findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        Form().findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        const std::pair<QWidget*, QString> windows[] = {
            {&Form(), QStringLiteral("Trimorra")},
            {shell_->information(), QStringLiteral("Infos")},
            {shell_->help(), QStringLiteral("aides (ou comment devenir meilleur)")},
        };
        for (const auto& [window, caption] : windows) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
            QCOMPARE(iface->role(), QAccessible::Window);
            QCOMPARE(iface->text(QAccessible::Name), caption);
        }
    }
};

QTEST_MAIN(CellAccessibleTest)
#include "cell_accessible_test.moc"
