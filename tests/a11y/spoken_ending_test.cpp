// How a game's end reaches a screen reader: the box that announces it is read with the deciding
// turn, the line of three and the outcome, by its OK button, which has the focus however the
// screen reader takes the box; the box's text, unchanged, labels that button so that it is not
// read twice; and the box looks as it did.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include "a11y/accessibility.h"
#include "a11y/spoken_ending.h"
#include "a11y/spoken_notice.h"
#include "announcement_watch.h"
#include "board/cell_accessible.h"
#include "board_window_test.h"
#include "cell_clicks.h"
#include "ending/message_box_announcer.h"

using trimorra::Cell;
using trimorra::ui::Form1;

namespace {

// What assistive technology reads of the box: its OK's description, and whether its text's
// label is the label of that OK.
struct BoxReading {
    QString text;
    QString label;
    QString okDescription;
    bool labelsOk = false;
};

BoxReading Read(QMessageBox& box) {
    BoxReading reading{box.text(), {}, {}, false};
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    QAccessibleInterface* okInterface = QAccessible::queryAccessibleInterface(ok);
    reading.okDescription = okInterface->text(QAccessible::Description);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            reading.label = label->text();
            const auto labelled =
                QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Labelled);
            for (const auto& [target, relation] : labelled) {
                reading.labelsOk = reading.labelsOk || target == okInterface;
            }
        }
    }
    return reading;
}

}  // namespace

class SpokenEndingTest : public BoardWindowTest<trimorra::ui::MessageBoxAnnouncer> {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        trimorra::ui::InstallAccessibility(&trimorra::ui::BoardElementAccessible);
    }
    void cleanup() { form_.reset(); }

    // The box of the program, opened while the watch lives and after it has gone.
    void onlyTheBoxOfItsAnnouncementIsDressed() {
        BoxReading during;
        {
            const trimorra::ui::SpokenEnding ending(
                QStringLiteral("Vous jouez c3. Ligne a1, "
                               "b2, c3. Vous avez gagné!"));
            const AnnouncementWatch watch([&](QMessageBox& box) { during = Read(box); });
            announcer_.Announce("Vous avez gagné!");
        }
        QCOMPARE(during.text, QStringLiteral("Vous avez gagné!"));
        QCOMPARE(during.label, QStringLiteral("Vous avez gagné!"));
        QCOMPARE(during.okDescription,
                 QStringLiteral("Vous jouez c3. Ligne a1, b2, c3. Vous avez gagné!"));
        QVERIFY(during.labelsOk);

        BoxReading after;
        const AnnouncementWatch watch([&](QMessageBox& box) { after = Read(box); });
        announcer_.Announce("Vous avez gagné!");
        QCOMPARE(after.text, QStringLiteral("Vous avez gagné!"));
        QCOMPARE(after.okDescription, QString());
        QVERIFY(!after.labelsOk);
    }

    // A click on the box's text, where a screen reader's repeated click lands when the game
    // ended on the cell beneath, leaves the focus, and the words, on the OK. The style is one
    // that lets the mouse select a message box's text, which gives a label the focus on a click.
    void aClickOnTheTextLeavesTheFocusOnTheOk() {
        QApplication::setStyle(QStringLiteral("Fusion"));
        bool okFirst = false;
        bool okAfter = false;
        const trimorra::ui::SpokenEnding ending(
            QStringLiteral("Vous jouez c3. La Partie est "
                           "nulle."));
        const AnnouncementWatch watch([&](QMessageBox& box) {
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            okFirst = QTest::qWaitFor([&] { return QApplication::focusWidget() == ok; });
            for (QLabel* label : box.findChildren<QLabel*>()) {
                if (label->text() == box.text()) {
                    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
                }
            }
            okAfter = QApplication::focusWidget() == ok;
        });
        announcer_.Announce("La Partie est nulle.");
        QVERIFY(okFirst);
        QVERIFY(okAfter);
    }

    // Whole games at the board window. With every draw r = 0 the computer answers b2 with a2
    // and blocks a1-b2-c3 at a1; it completes its own line before it blocks, and blocks column
    // 3 before the diagonal a3-b2-c1.
    void theEndingIsReadFromTheOk_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("words");
        QTest::newRow("the computer's row a") << "b2 c3 c1"
                                              << "L'ordi est plus fort que vous!"
                                              << "Vous jouez c1. L'ordi joue a3. Ligne a1, a2, "
                                                 "a3. L'ordi est plus fort que vous!";
        QTest::newRow("the player's diagonal on a fork") << "b2 c3 a3 c1"
                                                         << "Vous avez gagné!"
                                                         << "Vous jouez c1. Ligne a3, b2, c1. "
                                                            "Vous avez gagné!";
    }
    void theEndingIsReadFromTheOk() {
        QFETCH(QString, clicks);
        QFETCH(QString, outcome);
        QFETCH(QString, words);
        QVERIFY(ShowNewBoard());
        Form1& form = *form_;
        announcer_.SetOwner(&form);
        BoxReading reading;
        const AnnouncementWatch watch([&](QMessageBox& box) { reading = Read(box); });
        for (const QString& cell : clicks.split(QLatin1Char(' '))) {
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                              CentreOf(form, CellNamed(cell)));
        }
        QCOMPARE(watch.boxes(), 1);
        QCOMPARE(reading.text, outcome);
        QCOMPARE(reading.okDescription, words);
        QVERIFY(reading.labelsOk);
        QCOMPARE(form.board(), trimorra::Board{});
    }

    // The new game is told once the board window is active again, not while the box closes: a
    // screen reader breaks off its speech when the window it was reading goes.
    void theNewGameIsToldOnceTheBoardIsBack() {
        QVERIFY(ShowNewBoard());
        Form1& form = *form_;
        announcer_.SetOwner(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QStringList heard;
        QList<bool> active;  // whether the board window was active as each text came
        connect(form.findChild<trimorra::ui::SpokenNotice*>(), &trimorra::ui::SpokenNotice::said,
                this, [&](const QString& text) {
                    heard << text;
                    active << form.isActiveWindow();
                });
        qsizetype duringBox = -1;
        const AnnouncementWatch watch([&](QMessageBox&) { duringBox = heard.size(); });
        for (Cell cell : {Cell::b2, Cell::c3, Cell::c1}) {
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, CentreOf(form, cell));
        }
        QCOMPARE(duringBox, 2);
        // The window manager gives the activation back; the offscreen platform has none.
        QCoreApplication::processEvents();
        QCOMPARE(heard.size(), 2);
        form.activateWindow();
        QTRY_COMPARE(heard.size(), 3);
        QCOMPARE(heard.last(), QStringLiteral("Nouvelle partie : le plateau est vide."));
        QVERIFY(active.last());
    }
};

QTEST_MAIN(SpokenEndingTest)
#include "spoken_ending_test.moc"
