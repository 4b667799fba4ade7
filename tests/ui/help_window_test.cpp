/*
 * Drives the help window through real key presses, mouse clicks and scroll bar actions, then reads
 * back its text, layout, focus and scroll position. Each test gets a fresh window, which stays
 * hidden until ShowFrame puts it on screen, so tests that depend on focus or visibility call
 * ShowAndActivate first. The scrolling tests share one table of ways to reach the end of the text,
 * and all judge success by whether the last non-empty line is in view.
 */
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "help_window.h"
#include "window_reading.h"

using trimorra::ui::HelpWindow;
using trimorra::ui::ShowFrame;

namespace {

const QString kLastLine = QStringLiteral("Bonne chance =)");

// Blocks count from 0, so 9 is the tenth stored line, the one holding kLastLine; block 10 is the
// empty line after the final break. If the help text gains or loses a line, this number must
// change with the list in textShowsTheStoredLines.
bool LastLineIsVisible(const QPlainTextEdit* box) {
    return BlockIsVisible(box, box->document()->findBlockByNumber(9));
}

}  // namespace

// How the player scrolls the help text down to its end.
enum class Scroll { CtrlEnd, PageDown, ArrowDown, ScrollBar };
// Lets Qt Test carry a Scroll through a data table. The macro specialises a Qt template, so it has
// to stand outside any namespace.
Q_DECLARE_METATYPE(Scroll)

class HelpWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HelpWindow> window_;

    // Looks only among the window's direct children, and gives null when none has both the name
    // and the type T. The default QWidget suits checks that don't depend on the kind of widget.
    template <typename T = QWidget>
    T* Element(const char* name) const {
        return window_->findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }

    QPlainTextEdit* Text() const { return Element<QPlainTextEdit>("Text1"); }

    // Waits for activation because focusWidget() is null until a window of the application is
    // active.
    void ShowAndActivate() {
        ShowFrame(*window_, HelpWindow::kFrame);
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // The key counts are deliberately generous: presses left over at the end leave the view where
    // it is. An arrow press moves by one displayed row, and the long paragraphs wrap into several,
    // so ten presses for ten lines would fall short.
    void ScrollToEnd(Scroll how) {
        QPlainTextEdit* text = Text();
        switch (how) {
            case Scroll::CtrlEnd:
                QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
                break;
            case Scroll::PageDown:
                for (int i = 0; i < 10; ++i) {
                    QTest::keyClick(text, Qt::Key_PageDown);
                }
                break;
            case Scroll::ArrowDown:
                for (int i = 0; i < 40; ++i) {
                    QTest::keyClick(text, Qt::Key_Down);
                }
                break;
            case Scroll::ScrollBar:
                // Moves the bar directly, with no key event involved.
                text->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
                break;
        }
    }

    // The column's name and type must match the QFETCH(Scroll, how) in both tests that use these
    // rows.
    void AddScrollRows() {
        QTest::addColumn<Scroll>("how");
        QTest::newRow("ctrl+end") << Scroll::CtrlEnd;
        QTest::newRow("page down") << Scroll::PageDown;
        QTest::newRow("arrow down") << Scroll::ArrowDown;
        QTest::newRow("scroll bar") << Scroll::ScrollBar;
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so no scroll
    // position or focus carries over from one row to the next.
    void init() { window_ = std::make_unique<HelpWindow>(); }
    void cleanup() { window_.reset(); }

    void frameIsAFixedWindowWithCloseBoxOnly() {
        ShowAndActivate();
        QCOMPARE(window_->objectName(), QStringLiteral("aide"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("aides (ou comment devenir meilleur)"));
        CheckFixedFrame(window_.get(), QRect(251, 214, 395, 231), Qt::Window);
    }

    void textShowsTheStoredLines() {
        const QStringList expected{
            QStringLiteral(
                "La première des choses à faire pour devenir bon au jeu de trimorra est de "
                "toujours garder un esprit positif même devant l'échec. Il faut aussi apprendre a "
                "jouer pour le plaisir, pas seulement dans l'espoir de battre tous ses rivaux. Le "
                "trimorra est un jeu qui demande beaucoup de calme et de concentration. Je sugère "
                "donc à ceux qui espèrent faire de la compétition plus tard de faire de la "
                "relaxation, de la méditation et aussi du yoga chaque jour. "),
            QStringLiteral("Les principales stratégies sont:"),
            QStringLiteral("1: la méthode classique"),
            QStringLiteral("Vous placez simplement vos 'X' de manière à former une ligne de 3 'X'"),
            QStringLiteral("2:La contre attaque"),
            QStringLiteral("Quand l'opposant place deux 'O' de manière à former une ligne, vous "
                           "devez placez votre 'X' au travers de manière a déjouer l'adversaire."),
            QStringLiteral("3: La double attaque"),
            QStringLiteral(
                "Essayez de placer vos 'X' de manière à ce que le jouer adverse ne puisse vous "
                "empêcher de faire une ligne. Pour faire cela, vous devez placer 3 'X' sur le jeu "
                "sans faire de ligne droite. Vous pouvez, par exemple, mettre un 'X' sur b2, puis "
                "sur a2, puis sur a3. L'opposant ne pouvant ainsi vous bloquer a un seul endroit, "
                "vous gagnerai la partie."),
            QStringLiteral("Une fois ces stratégies de base aquises, vous serez en mesure de "
                           "développer vos propre stratégie."),
            kLastLine,
            QString(),
        };
        QCOMPARE(DisplayedLines(Text()), expected);
        // A carriage return left over from a CR LF break would stay in the text as a stray
        // character.
        QVERIFY(!Text()->toPlainText().contains(QLatin1Char('\r')));
    }

    // Qt Test finds the table by the _data suffix, so the two names must change together.
    void elementsStandInTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("Command1") << QStringLiteral("Command1") << QRect(152, 200, 81, 25);
        QTest::newRow("Text1") << QStringLiteral("Text1") << QRect(8, 8, 377, 185);
    }

    void elementsStandInTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        ShowAndActivate();
        QWidget* element = Element(qPrintable(name));
        QVERIFY(element);
        QVERIFY(element->isVisible());
        // Geometry is relative to the window, not the screen.
        QCOMPARE(element->geometry(), pixels);
    }

    // Checks stacking order only: the text ends at y = 8 + 185 = 193 and the button starts at 200,
    // so at these places a swap would not show on screen.
    void buttonLiesAboveText() {
        QCOMPARE(ChildrenBottomFirst(window_.get()),
                 (QStringList{QStringLiteral("Text1"), QStringLiteral("Command1")}));
    }

    void okButtonCaption() {
        QCOMPARE(Element<QPushButton>("Command1")->text(), QStringLiteral("ok"));
    }

    void textIsReadOnlyInASunkenBoxWithVerticalBarOnly() {
        ShowAndActivate();
        QPlainTextEdit* text = Text();
        const QString before = text->toPlainText();
        QTest::keyClicks(text, QStringLiteral("abc"));
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Delete);
        QCOMPARE(text->toPlainText(), before);
        QVERIFY(text->frameShape() != QFrame::NoFrame);
        QCOMPARE(text->frameShadow(), QFrame::Sunken);
        QVERIFY(text->verticalScrollBar()->isVisible());
        QVERIFY(!text->horizontalScrollBar()->isVisible());
        // A hidden bar could still have a range to scroll; a maximum of 0 shows that no row is
        // wider than the box.
        QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(text->wordWrapMode(), QTextOption::WordWrap);
        QCOMPARE(text->font(), QApplication::font());
        QCOMPARE(text->palette().color(QPalette::Base), window_->palette().color(QPalette::Dark));
        QCOMPARE(text->palette().color(QPalette::Text),
                 window_->palette().color(QPalette::WindowText));
    }

    void firstShowHasTextFocusedAtTheTop() {
        ShowAndActivate();
        QCOMPARE(QApplication::focusWidget(), Text());
        QCOMPARE(Text()->verticalScrollBar()->value(), 0);
        QVERIFY(BlockIsVisible(Text(), Text()->document()->firstBlock()));
        // Proves the text is taller than the box, without which the scrolling tests would have
        // nothing to scroll.
        QVERIFY(!LastLineIsVisible(Text()));
    }

    // Tab must leave the text box, and a second Tab must come back round to it.
    void tabAlternatesTextAndOk() {
        ShowAndActivate();
        QTest::keyClick(Text(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Text());
    }

    void scrollsDownToTheLastLine_data() { AddScrollRows(); }

    void scrollsDownToTheLastLine() {
        QFETCH(Scroll, how);
        ShowAndActivate();
        ScrollToEnd(how);
        // Rules out passing merely because the whole text fits without scrolling.
        QVERIFY(Text()->verticalScrollBar()->value() > 0);
        QVERIFY(LastLineIsVisible(Text()));
    }

    void okKeepsTheScrollPosition_data() { AddScrollRows(); }

    void okKeepsTheScrollPosition() {
        QFETCH(Scroll, how);
        ShowAndActivate();
        ScrollToEnd(how);
        const int scrolled = Text()->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        // The QPointer turns null if the window is destroyed, which the raw pointer inside window_
        // would not reveal.
        QPointer<HelpWindow> guard(window_.get());
        QTest::mouseClick(Element("Command1"), Qt::LeftButton);
        QVERIFY(window_->isHidden());
        ShowAndActivate();
        QVERIFY(guard);
        QCOMPARE(Text()->verticalScrollBar()->value(), scrolled);
        QVERIFY(LastLineIsVisible(Text()));
    }

    void closeBoxHidesWithoutDestroying() {
        ShowAndActivate();
        QPointer<HelpWindow> guard(window_.get());
        QVERIFY(window_->close());
        // A deletion requested on closing would only be queued; delivering it now lets the guard
        // notice it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        QVERIFY(window_->isHidden());
        ShowAndActivate();
        QCOMPARE(Text()->geometry(), QRect(8, 8, 377, 185));
    }

    void showingTwiceLeavesOneWindow() {
        ShowFrame(*window_, HelpWindow::kFrame);
        ShowFrame(*window_, HelpWindow::kFrame);
        int shown = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // The condition binds before the ?:, so each visible top-level window named "aide"
            // adds 1 and any other adds 0.
            shown += top->isVisible() && top->objectName() == QStringLiteral("aide") ? 1 : 0;
        }
        QCOMPARE(shown, 1);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included afterwards
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
