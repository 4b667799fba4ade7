// The whole program as the player meets it: the announcements in their message box, the
// information and help windows as single instances, and the two ways to end.

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <optional>

#include "announcement_watch.h"
#include "board/element_names.h"
#include "board/picture_box.h"
#include "cell_clicks.h"
#include "help/help_window.h"
#include "information/information_window.h"
#include "shell.h"
#include "shell_test_base.h"
#include "window_reading.h"

using trimorra::Cell;
using trimorra::Mark;

class ShellTest : public ShellTestBase {
    Q_OBJECT

private:
    // A click in the middle of the cell's area, delivered to the window as the window system
    // would.
    void Click(Cell cell) {
        QTest::mouseClick(Form().windowHandle(), Qt::LeftButton, {}, CentreOf(Form(), cell));
    }
    void Press(const char* button) {
        Form().findChild<QPushButton*>(QLatin1String(button))->click();
    }
    bool MarkShown(Cell cell, Mark mark) {
        const QString name = trimorra::ui::MarkPictureName(cell, mark);
        return Form().findChild<trimorra::ui::PictureBox*>(name)->isShown();
    }

    // The secondary window that the board's button shows, null before its first showing.
    QWidget* ShownBy(const QString& button) {
        return button == QLatin1String("Command2") ? static_cast<QWidget*>(shell_->information())
                                                   : shell_->help();
    }

    void ClickFirstFree() {
        if (const std::optional<Cell> free = FirstFreeCell(shell_->form1().board())) {
            Click(*free);
        }
    }

private Q_SLOTS:
    void init() { QVERIFY(StartShell()); }
    void cleanup() { shell_.reset(); }

    void startsOnAnEmptyBoardWithoutSecondaryWindows() {
        QVERIFY(Form().isVisible());
        QCOMPARE(shell_->form1().board(), trimorra::Board{});
        QVERIFY(!shell_->information());
        QVERIFY(!shell_->help());
    }

    // Filling the board by clicking free cells in board order always ends in one of the three
    // announcements; the box shows it over the deciding mark and blocks the whole program.
    void announcementIsAModalBoxOverTheDecidingMark() {
        Press("Command3");  // a help window that must not open again while the box is up
        shell_->help()->hide();
        bool announced = false;
        trimorra::Board before;
        const AnnouncementWatch watcher(
            [&](QMessageBox& box) {
                announced = true;
                QCOMPARE(box.windowTitle(), QStringLiteral("Trimorra"));
                const QStringList texts = {QStringLiteral("Vous avez gagné!"),
                                           QStringLiteral("L'ordi est plus fort que vous!"),
                                           QStringLiteral("La Partie est nulle.")};
                QVERIFY2(texts.contains(box.text()), qPrintable(box.text()));
                QCOMPARE(box.icon(), QMessageBox::NoIcon);
                QCOMPARE(box.buttons().size(), 1);
                QCOMPARE(box.windowModality(), Qt::ApplicationModal);
                // Behind the box the board shows every mark it had before the click and the
                // player's new X: the deciding position, not the cleared board.
                int added = 0;
                for (Cell cell : trimorra::kBoardOrder) {
                    QVERIFY(!before.Shows(cell, Mark::X) || MarkShown(cell, Mark::X));
                    QVERIFY(!before.Shows(cell, Mark::O) || MarkShown(cell, Mark::O));
                    added += MarkShown(cell, Mark::X) && !before.Shows(cell, Mark::X);
                }
                QCOMPARE(added, 1);
                // Clicks elsewhere do nothing while the box is up.
                const trimorra::Board during = shell_->form1().board();
                for (Cell cell : trimorra::kBoardOrder) {
                    Click(cell);
                }
                QCOMPARE(shell_->form1().board(), during);
                const QRect help =
                    Form().findChild<QWidget*>(QStringLiteral("Command3"))->geometry();
                QTest::mouseClick(Form().windowHandle(), Qt::LeftButton, {}, help.center());
                QVERIFY(shell_->help()->isHidden());
            },
            AnnouncementWatch::Boxes::Every);
        for (int click = 0; click < 9 && !announced; ++click) {
            before = shell_->form1().board();
            ClickFirstFree();
        }
        QVERIFY(announced);
        QCOMPARE(shell_->form1().board(), trimorra::Board{});
        for (Cell cell : trimorra::kBoardOrder) {
            QVERIFY(!MarkShown(cell, Mark::X) && !MarkShown(cell, Mark::O));
        }
    }

    // The end of a game makes the information window's fonts ready, not the window: it is made
    // at its first showing as it would be without, its boxes at the sizes fitted to them as a
    // window is shown.
    void anEndingMakesNoWindow() {
        bool announced = false;
        const AnnouncementWatch watcher([&](QMessageBox&) { announced = true; },
                                        AnnouncementWatch::Boxes::Every);
        for (int click = 0; click < 9 && !announced; ++click) {
            ClickFirstFree();
        }
        QVERIFY(announced);
        QCoreApplication::processEvents();  // the turn of the loop after the box
        QVERIFY(!shell_->information());
        QVERIFY(!shell_->help());
        Press("Command2");
        QVERIFY(shell_->information() && shell_->information()->isVisible());
        trimorra::ui::InformationWindow unprepared;
        unprepared.show();
        for (const char* name : {"Text1", "Text3", "Label1"}) {
            QCOMPARE(shell_->information()->findChild<QWidget*>(QLatin1String(name))->font(),
                     unprepared.findChild<QWidget*>(QLatin1String(name))->font());
        }
    }

    void secondaryWindowsAreSingleInstances_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("information") << "Command2";
        QTest::newRow("help") << "Command3";
    }
    void secondaryWindowsAreSingleInstances() {
        QFETCH(QString, button);
        auto window = [&] { return ShownBy(button); };
        Press(qPrintable(button));
        QWidget* first = window();
        QVERIFY(first && first->isVisible());
        Press(qPrintable(button));
        QCOMPARE(window(), first);
        int instances = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            instances += w->objectName() == first->objectName();
        }
        QCOMPARE(instances, 1);
        first->findChild<QPushButton*>(QStringLiteral("Command1"))->click();  // "ok"
        QVERIFY(first->isHidden());
        Press(qPrintable(button));
        QCOMPARE(window(), first);
        QVERIFY(first->isVisible());
        first->close();
        Press(qPrintable(button));
        QCOMPARE(window(), first);
        QVERIFY(first->isVisible());
        // The board stays playable beside it.
        Click(Cell::b2);
        QVERIFY(shell_->form1().board().Shows(Cell::b2, Mark::X));
    }

    // A hidden window keeps its place, the one the player moved it to, whatever the window
    // manager did with it while it was hidden: some leave it at its frame's corner, a title
    // bar higher. Twice, since such a shift adds up.
    void secondaryWindowsComeBackWhereTheyWereHidden_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("information, ok") << "Command2" << false;
        QTest::newRow("information, close box") << "Command2" << true;
        QTest::newRow("help, ok") << "Command3" << false;
        QTest::newRow("help, close box") << "Command3" << true;
    }
    void secondaryWindowsComeBackWhereTheyWereHidden() {
        QFETCH(QString, button);
        QFETCH(bool, byCloseBox);
        Press(qPrintable(button));
        QWidget* window = ShownBy(button);
        const QRect moved(QPoint(200, 150), window->size());
        window->setGeometry(moved);  // where the player put it
        for (int round = 0; round < 2; ++round) {
            if (byCloseBox) {
                window->close();
            } else {
                window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            }
            QVERIFY(window->isHidden());
            window->setGeometry(moved.translated(0, -37));  // the manager's doing
            Press(qPrintable(button));
            QVERIFY(window->isVisible());
            QCOMPARE(window->geometry(), moved);
        }
    }

    // Either way of hiding keeps the window's native window, so showing it again maps the
    // same window rather than making a new one.
    void secondaryWindowsKeepTheirNativeWindow_data() {
        secondaryWindowsComeBackWhereTheyWereHidden_data();
    }
    void secondaryWindowsKeepTheirNativeWindow() {
        QFETCH(QString, button);
        QFETCH(bool, byCloseBox);
        Press(qPrintable(button));
        QWidget* window = ShownBy(button);
        const QPlatformWindow* native = window->windowHandle()->handle();
        QVERIFY(native != nullptr);
        if (byCloseBox) {
            CloseByCloseBox(*window);
        } else {
            window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        }
        QVERIFY(window->isHidden());
        QCOMPARE(window->windowHandle()->handle(), native);
        Press(qPrintable(button));
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowHandle()->handle(), native);
    }

    // Both ways to end leave the event loop with status 0, whatever else is shown.
    void ending_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::addColumn<int>("help");  // 0 never opened, 1 shown, 2 hidden after "ok"
        QTest::newRow("quit, no help window") << false << 0;
        QTest::newRow("quit, help shown") << false << 1;
        QTest::newRow("quit, help hidden") << false << 2;
        QTest::newRow("close box, help shown") << true << 1;
        QTest::newRow("close box, help hidden") << true << 2;
    }
    void ending() {
        QFETCH(bool, byCloseBox);
        QFETCH(int, help);
        if (help > 0) {
            Press("Command3");
            Press("Command2");
        }
        if (help == 2) {
            shell_->help()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        }
        QTimer::singleShot(0, [&] {
            if (byCloseBox) {
                Form().close();
            } else {
                Press("Command1");
            }
        });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });  // never reached
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
