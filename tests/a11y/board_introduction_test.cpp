// The board window's description, which a screen reader reads each time the window becomes
// active: the whole explanation while nobody has heard it, then, once the window has been left
// with assistive technology listening, a short introduction that names the button with the
// keyboard focus, where a click command would land.

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include "../ui/counting_windows.h"
#include "fakes.h"
#include "form1.h"
#include "spoken_words.h"

using trimorra::ui::Form1;

namespace {

class ScriptedTechnology final : public trimorra::ui::AssistiveTechnology {
public:
    bool IsListening() override { return listening; }
    std::chrono::milliseconds Now() override { return std::chrono::milliseconds(0); }
    bool listening = false;
};

}  // namespace

class BoardIntroductionTest : public QObject {
    Q_OBJECT

private:
    trimorra::testing::SilentAnnouncer announcer_;
    CountingWindows windows_;
    trimorra::testing::ScriptedClock clock_;
    trimorra::testing::FixedGenerator generator_;
    ScriptedTechnology technology_;
    std::unique_ptr<Form1> form_;
    QWidget other_;  // another window of the program, which takes the activation

    QString Description() {
        return QAccessible::queryAccessibleInterface(form_.get())->text(QAccessible::Description);
    }
    void Activate(QWidget& window) {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

private Q_SLOTS:
    void init() {
        technology_.listening = false;
        form_ = std::make_unique<Form1>(announcer_, windows_, clock_, generator_, technology_);
        form_->show();
        other_.show();
        Activate(*form_);
    }
    void cleanup() { form_.reset(); }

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
        technology_.listening = listening;
        if (!focus.isEmpty()) {
            form_->findChild<QPushButton*>(focus)->setFocus(Qt::TabFocusReason);
        }
        for (int leave = 0; leave < leaves; ++leave) {
            Activate(other_);
            Activate(*form_);
        }
        QCOMPARE(Description(), description);
    }

    // The focus moving with Tab after the short introduction has taken over is followed.
    void theFocusIsFollowedWhileTheWindowIsActive() {
        technology_.listening = true;
        Activate(other_);
        Activate(*form_);
        QTest::keyClick(form_.get(), Qt::Key_Tab);
        QCOMPARE(form_->focusWidget()->objectName(), QStringLiteral("Command2"));
        QCOMPARE(Description(), QStringLiteral("Plateau a1 à c3, focus sur Infos."));
    }
};

QTEST_MAIN(BoardIntroductionTest)
#include "board_introduction_test.moc"
