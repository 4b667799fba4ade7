/*
 * Checks the help window from outside: its text, colours, stacking, focus order and scrolling. The
 * overrides give the base class the facts, places and menu targets it needs about this window, and
 * the private slots are the tests that Qt Test calls by name. Tests that need focus, visible bars
 * or scrolling call ShowAndActivate first, since those depend on a window that is on screen. The
 * two scrolling tests share one table of gestures, filled by AddScrollRows and carried out by
 * ScrollToEnd. The palette test builds a window of its own, because the application palette has to
 * be changed before construction.
 */
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <memory>

#include "help/help_window.h"
#include "secondary_window_test.h"
#include "widgets/contrast.h"
#include "window_reading.h"

using trimorra::ui::ContrastRatio;
using trimorra::ui::HelpWindow;

namespace {

const QString kLastLine = QStringLiteral("Bonne chance =)");

// Block numbers start at 0, so 9 is the tenth paragraph, the one holding kLastLine. The document
// has one more block after it, the empty one at 10, which must not be mistaken for the end of the
// text. Adding or removing a paragraph means changing this number.
bool LastLineIsVisible(const QPlainTextEdit* box) {
    return BlockIsVisible(box, box->document()->findBlockByNumber(9));
}

}  // namespace

// How the player scrolls the help text down to its end.
enum class Scroll { CtrlEnd, PageDown, ArrowDown, ScrollBar, Wheel, DragHandle };
// Registers the enum with Qt's meta-type system, through which the test tables store the "how"
// column. The macro specialises a Qt template, so it must stay outside the unnamed namespace.
Q_DECLARE_METATYPE(Scroll)

class HelpWindowTest : public SecondaryWindowTest {
    Q_OBJECT

    std::unique_ptr<trimorra::ui::SecondaryWindow> Make() const override {
        return std::make_unique<HelpWindow>();
    }

    Facts WindowFacts() const override {
        return {QStringLiteral("aide"), QStringLiteral("aides (ou comment devenir meilleur)"),
                QRect(251, 214, 395, 231), Qt::Window};
    }

    QVector<Place> Places() const override {
        return {{"Command1", QRect(152, 200, 81, 25)}, {"Text1", QRect(8, 8, 377, 185)}};
    }

    // Both entries name the same box; the flag tells the scroll bar apart from the text itself.
    QVector<MenuTarget> MenuTargets() const override {
        return {{"help text", "Text1", false}, {"its scroll bar", "Text1", true}};
    }

    QPlainTextEdit* Text() const { return Element<QPlainTextEdit>("Text1"); }

    // The repeat counts are upper bounds, not exact distances: once the text is at its end,
    // further key presses or wheel steps change nothing. A much longer text or a smaller box could
    // need more of them.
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
                // The arrow moves the text cursor one displayed row at a time, and the view
                // follows only once the cursor leaves it. The first presses therefore scroll
                // nothing, and wrapped paragraphs take several presses each.
                for (int i = 0; i < 40; ++i) {
                    QTest::keyClick(text, Qt::Key_Down);
                }
                break;
            case Scroll::ScrollBar:
                text->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
                break;
            case Scroll::Wheel:
                for (int i = 0; i < 20; ++i) {
                    // The viewport is the widget under the pointer in a scroll area, so the wheel
                    // event goes there and not to the box.
                    TurnWheelDown(text->viewport());
                }
                break;
            case Scroll::DragHandle:
                DragHandleToTheBottom(text->verticalScrollBar());
                break;
        }
    }

    static void TurnWheelDown(QWidget* target) {
        const QPointF at = QRectF(target->rect()).center();
        // Qt counts wheel angles in eighths of a degree, so -120 is one ordinary notch of 15
        // degrees, and the minus sign turns the wheel towards the user. The empty QPoint means
        // there is no pixel distance, as with a plain mouse.
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }

    // Asks the style where the handle is, then presses it, moves in two steps and releases at the
    // bottom. A press beside the handle would page or jump instead of starting a drag, so the
    // start point has to be computed and not assumed.
    static void DragHandleToTheBottom(QScrollBar* bar) {
        QStyleOptionSlider option;
        // initFrom fills in only what every widget has, such as rectangle, state and palette. The
        // range, position and steps are copied one by one below, because the style derives the
        // handle's place and length from them.
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                          QStyle::SC_ScrollBarSlider, bar);
        const QPoint from = handle.center();
        // Keeping x unchanged holds the pointer over the bar, as some styles snap the handle back
        // when it strays too far sideways. With a bar 100 high and a handle centred at y 20, the
        // moves go to y 59 and then y 99; the slider stops at its maximum by itself.
        const QPoint to(from.x(), bar->height() - 1);
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        QTest::mouseMove(bar, QPoint(from.x(), (from.y() + to.y()) / 2));
        QTest::mouseMove(bar, to);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
    }

    // Called from two _data functions, so a new gesture added here, with its case in ScrollToEnd,
    // is run by both tests.
    void AddScrollRows() {
        QTest::addColumn<Scroll>("how");
        QTest::newRow("ctrl+end") << Scroll::CtrlEnd;
        QTest::newRow("page down") << Scroll::PageDown;
        QTest::newRow("arrow down") << Scroll::ArrowDown;
        QTest::newRow("scroll bar") << Scroll::ScrollBar;
        QTest::newRow("wheel") << Scroll::Wheel;
        QTest::newRow("dragging the handle") << Scroll::DragHandle;
    }

private Q_SLOTS:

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
        // The empty string that ends the list stands for the block after the final line break,
        // which is why eleven entries are expected for ten paragraphs of text.
        QCOMPARE(DisplayedLines(Text()), expected);
        QVERIFY(!Text()->toPlainText().contains(QLatin1Char('\r')));
    }

    // The two do not overlap: Text1 ends at y 8 + 185 = 193 and the button starts at 200. The test
    // pins the sibling order alone, which no picture of the window would reveal.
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
        // Were the box editable, these keys would leave a changed text: "abc" goes in, Backspace
        // takes back only the "c", and Delete removes the character after the cursor.
        QTest::keyClicks(text, QStringLiteral("abc"));
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Delete);
        QCOMPARE(text->toPlainText(), before);
        QVERIFY(text->frameShape() != QFrame::NoFrame);
        QCOMPARE(text->frameShadow(), QFrame::Sunken);
        QVERIFY(text->verticalScrollBar()->isVisible());
        QVERIFY(!text->horizontalScrollBar()->isVisible());
        // A hidden bar can still have a range to scroll through; a maximum of 0 shows that no row
        // is wider than the box.
        QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(text->wordWrapMode(), QTextOption::WordWrap);
        QCOMPARE(text->font(), QApplication::font());
        // Holds only while the palette of the test run already gives enough contrast. For palettes
        // that do not, the window picks another backdrop, which textReadsOnTheDesktopsBackdrop
        // covers.
        QCOMPARE(text->palette().color(QPalette::Base), window_->palette().color(QPalette::Dark));
        QCOMPARE(text->palette().color(QPalette::Text),
                 window_->palette().color(QPalette::WindowText));
    }

    // The desktop's colours for the backdrop and the text, as their palettes give them.
    void textReadsOnTheDesktopsBackdrop_data() {
        QTest::addColumn<QColor>("backdrop");
        QTest::addColumn<QColor>("text");
        // True where the desktop's backdrop already reads well with its text and must be used
        // unchanged, false where the window has to shift it.
        QTest::addColumn<bool>("kept");
        QTest::newRow("KDE's default colours")
            << QColor(111, 110, 108) << QColor(35, 38, 41) << false;
        QTest::newRow("KDE's colours, black text")
            << QColor(111, 110, 108) << QColor(Qt::black) << false;
        QTest::newRow("GNOME's and Fusion's") << QColor(159, 159, 159) << QColor(Qt::black) << true;
        QTest::newRow("a dark scheme") << QColor(30, 33, 36) << QColor(252, 252, 252) << true;
        QTest::newRow("light text on mid grey")
            << QColor(128, 128, 128) << QColor(239, 240, 241) << false;
    }

    void textReadsOnTheDesktopsBackdrop() {
        QFETCH(QColor, backdrop);
        QFETCH(QColor, text);
        QFETCH(bool, kept);
        const QPalette before = QApplication::palette();
        QPalette desktop = before;
        desktop.setColor(QPalette::Dark, backdrop);
        desktop.setColor(QPalette::WindowText, text);
        QApplication::setPalette(desktop);
        HelpWindow window;
        // Restored before the first check, because a failing QCOMPARE returns at once and would
        // leave the altered palette to later rows and tests. The colours are read after this, so
        // the box must hold on to those it was built with.
        QApplication::setPalette(before);
        const QPalette shown =
            window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->palette();
        const QColor base = shown.color(QPalette::Base);
        // The text colour stays the desktop's in every row; only the backdrop may give way.
        QCOMPARE(shown.color(QPalette::Text), text);
        const double contrast = ContrastRatio(base, text);
        qInfo("backdrop %s, text %s, contrast %.2f", qPrintable(base.name()),
              qPrintable(text.name()), contrast);
        QVERIFY2(contrast >= 4.5, qPrintable(base.name()));
        if (kept) {
            QCOMPARE(base, backdrop);
        } else {
            // No lighter, or darker, than it needs: a step back towards the desktop's colour
            // reads below 4.5.
            const int step = base.lightness() > backdrop.lightness() ? -1 : 1;
            const QColor back(base.red() + step, base.green() + step, base.blue() + step);
            QVERIFY2(ContrastRatio(back, text) < 4.5, qPrintable(base.name()));
        }
    }

    void firstShowHasTextFocusedAtTheTop() {
        ShowAndActivate();
        QCOMPARE(QApplication::focusWidget(), Text());
        QCOMPARE(Text()->verticalScrollBar()->value(), 0);
        QVERIFY(BlockIsVisible(Text(), Text()->document()->firstBlock()));
        // Also proves that the text is longer than the box; otherwise the scrolling tests would
        // have nothing to scroll.
        QVERIFY(!LastLineIsVisible(Text()));
    }

    void tabAlternatesTextAndOk() {
        ShowAndActivate();
        // An editable QPlainTextEdit keeps Tab as input by default, so this also checks that the
        // box passes the key on.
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
        QVERIFY(Text()->verticalScrollBar()->value() > 0);
        QVERIFY(LastLineIsVisible(Text()));
    }

    void okKeepsTheScrollPosition_data() { AddScrollRows(); }

    void okKeepsTheScrollPosition() {
        QFETCH(Scroll, how);
        ShowAndActivate();
        ScrollToEnd(how);
        // The value actually reached is recorded, not the bar's maximum, since the gestures need
        // not all stop at the same place.
        const int scrolled = Text()->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        // A QPointer turns null when its widget is destroyed, so the check after reopening proves
        // that ok hid this very window and that showing it did not build another.
        QPointer<QWidget> guard(window_.get());
        QTest::mouseClick(Element("Command1"), Qt::LeftButton);
        QVERIFY(window_->isHidden());
        ShowAndActivate();
        QVERIFY(guard);
        QCOMPARE(Text()->verticalScrollBar()->value(), scrolled);
        QVERIFY(LastLineIsVisible(Text()));
    }
};

// Supplies main with a QApplication, which widgets need. The class with Q_OBJECT is defined in
// this source file, so its generated moc code has to be included after it.
QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
