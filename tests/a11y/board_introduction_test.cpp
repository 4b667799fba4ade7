// The board window's description, which a screen reader reads each time the window becomes
// active: the whole explanation while nobody has heard it, then, once the window has been left
// with assistive technology listening, a short introduction that names the button with the
// keyboard focus, where a click command would land.

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include "a11y/spoken_words.h"
#include "reader_testing.h"

using trimorra::ui::Form1;

class BoardIntroductionTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ReaderBoard> board_;
    QWidget other_;  // another window of the program, which takes the activation

    Form1& Form() { return board_->form; }
    QString Description() {
        return QAccessible::queryAccessibleInterface(&Form())->text(QAccessible::Description);
    }
    void Activate(QWidget& window) {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

private Q_SLOTS:
    void init() {
        board_ = std::make_unique<ReaderBoard>();
        Form().show();
        other_.show();
        Activate(Form());
    }
    void cleanup() { board_.reset(); }

    // `leaves` is how often the window is left for the other one and comes back; `focus` the
    // button given the focus first, while the board window is active.
    void descriptionAsTheWindowComesBack_data() {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<int>("leaves");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("description");
        const QString whole = QString::fromUtf8(trimorra::ui::kBoardDescription);
        QTest::newRow("at the start") << true << 0 << "" << whole;
        QTest::newRow("back after a first leave") << true << 1 << ""
                                                  << "Plateau a1 à c3, focus sur Quitter.";
        QTest::newRow("back after three leaves") << true << 3 << ""
                                                 << "Plateau a1 à c3, focus sur Quitter.";
        QTest::newRow("the focus moved to the information button")
            << true << 1 << "Command2"
            << "Plateau a1 à c3, focus sur Infos.";
        QTest::newRow("the focus moved to the help button") << true << 2 << "Command3"
                                                            << "Plateau a1 à c3, focus sur Aide.";
        QTest::newRow("left with nobody listening") << false << 2 << "" << whole;
    }
    void descriptionAsTheWindowComesBack() {
        QFETCH(bool, listening);
        QFETCH(int, leaves);
        QFETCH(QString, focus);
        QFETCH(QString, description);
        board_->technology.listening = listening;
        if (!focus.isEmpty()) {
            Form().findChild<QPushButton*>(focus)->setFocus(Qt::TabFocusReason);
        }
        for (int leave = 0; leave < leaves; ++leave) {
            Activate(other_);
            Activate(Form());
        }
        QCOMPARE(Description(), description);
    }

    // The focus moving with Tab after the short introduction has taken over is followed.
    void theFocusIsFollowedWhileTheWindowIsActive() {
        board_->technology.listening = true;
        Activate(other_);
        Activate(Form());
        QTest::keyClick(&Form(), Qt::Key_Tab);
        QCOMPARE(Form().focusWidget()->objectName(), QStringLiteral("Command2"));
        QCOMPARE(Description(), QStringLiteral("Plateau a1 à c3, focus sur Infos."));
    }
};

QTEST_MAIN(BoardIntroductionTest)
#include "board_introduction_test.moc"
