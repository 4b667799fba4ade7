#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <memory>

#include "information/information_window.h"
#include "secondary_window_test.h"
#include "window_reading.h"

using trimorra::ui::InformationWindow;

// What a player might do to move a text box's rows: the moves down need a text that runs past
// the bottom, the one sideways a row wider than the box.
enum class Nudge { Wheel, CtrlEnd, PageDown, ArrowDown, SelectionDraggedBelow, WheelSideways };
Q_DECLARE_METATYPE(Nudge)

namespace {

// Where the box shows the first row of its text, in the viewport's coordinates.
QRect FirstRow(const QPlainTextEdit* box) {
    return box->cursorRect(QTextCursor(box->document()));
}

// Whether some of the text lies beyond the bottom, or for `sideways` beyond the right edge.
bool TextOverflows(const QPlainTextEdit* box, bool sideways) {
    const qreal margin = box->document()->documentMargin();
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        if (!sideways) {
            QTextCursor end(block);
            end.movePosition(QTextCursor::EndOfBlock);
            if (box->cursorRect(end).bottom() > box->viewport()->height()) {
                return true;
            }
            continue;
        }
        box->document()->documentLayout()->blockBoundingRect(block);  // lays the block out
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            if (margin + block.layout()->lineAt(i).naturalTextWidth() > box->viewport()->width()) {
                return true;
            }
        }
    }
    return false;
}

// Grows the box's font until its text overflows, as on a desktop whose fonts the fitting
// cannot shrink far enough, so that there is something to scroll whatever the fonts.
void MakeTextOverflow(QPlainTextEdit* box, bool sideways) {
    for (int step = 0; step < 40 && !TextOverflows(box, sideways); ++step) {
        QFont larger = box->font();
        larger.setPointSizeF(larger.pointSizeF() * 1.1);
        box->setFont(larger);
    }
    QVERIFY2(TextOverflows(box, sideways), qPrintable(box->objectName()));
}

void KeyClicks(QPlainTextEdit* box, Qt::Key key, int times,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    box->setFocus();
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(box, key, modifiers);
    }
}

// Three steps of the wheel over the middle of the box, down or to the right.
void TurnWheel(QPlainTextEdit* box, QPoint step) {
    for (int i = 0; i < 3; ++i) {
        const QPointF at = QRectF(box->viewport()->rect()).center();
        QWheelEvent wheel(at, box->viewport()->mapToGlobal(at), QPoint(), step, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->viewport(), &wheel);
    }
}

void Apply(Nudge nudge, QPlainTextEdit* box) {
    switch (nudge) {
        case Nudge::Wheel:
            TurnWheel(box, QPoint(0, -120));
            break;
        case Nudge::SelectionDraggedBelow: {
            QWidget* viewport = box->viewport();
            const QPoint from = viewport->rect().center();
            const QPoint below(from.x(), viewport->height() + 10);
            QTest::mousePress(viewport, Qt::LeftButton, {}, from);
            QTest::mouseMove(viewport, QPoint(from.x(), viewport->height() - 1));
            QTest::mouseMove(viewport, below);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, below);
            break;
        }
        case Nudge::WheelSideways:
            TurnWheel(box, QPoint(-120, 0));
            break;
        case Nudge::CtrlEnd:
            KeyClicks(box, Qt::Key_End, 1, Qt::ControlModifier);
            break;
        case Nudge::PageDown:
            KeyClicks(box, Qt::Key_PageDown, 1);
            break;
        case Nudge::ArrowDown:
            KeyClicks(box, Qt::Key_Down, 40);
            break;
    }
}

}  // namespace

class InformationWindowTest : public SecondaryWindowTest {
    Q_OBJECT

    std::unique_ptr<trimorra::ui::SecondaryWindow> Make() const override {
        return std::make_unique<InformationWindow>();
    }

    // A plain window, not a dialog: no window manager keeps it above the board.
    Facts WindowFacts() const override {
        return {QStringLiteral("about"), QStringLiteral("Infos"), QRect(284, 237, 362, 226),
                Qt::Window};
    }

    QVector<Place> Places() const override {
        return {
            {"Text1", QRect(104, 64, 257, 105)}, {"Command1", QRect(304, 176, 49, 41)},
            {"Text3", QRect(8, 176, 273, 49)},   {"Label2", QRect(104, 40, 113, 17)},
            {"Label1", QRect(104, 8, 225, 25)},  {"Image1", QRect(8, 16, 72, 72)},
        };
    }

    QVector<MenuTarget> MenuTargets() const override {
        return {{"description Text1", "Text1", false}, {"contact Text3", "Text3", false}};
    }

    void CheckShownAgain() override {
        QCOMPARE(DisplayedLines(Element<QPlainTextEdit>("Text3")).at(1),
                 QStringLiteral("leo.trimorin@example.org"));
    }

private Q_SLOTS:

    void textBoxesShowTheStoredLines_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("description Text1")
            << QStringLiteral("Text1")
            << QStringList{
                   QStringLiteral("Petit jeu très simple au premier coup d'oeil mais qui "),
                   QStringLiteral("demande un esprit de stratégie bien développé, le "),
                   QStringLiteral("trimorra reste sans contredit le jeu d'échecs "),
                   QStringLiteral("improvisé par excellence. Mais ne perdez pas en "),
                   QStringLiteral("tête que même les plus brillants joueurs de trimorra "),
                   QStringLiteral("ne gagnent pas toujours! Alors si vous vous faites "),
                   QStringLiteral("battre par votre ordi, ne perdez pas le moral... =)"),
                   QString(),
               };
        QTest::newRow("contact Text3")
            << QStringLiteral("Text3")
            << QStringList{QStringLiteral("Pour plus de renseignements ou pour des commentaires:"),
                           QStringLiteral("leo.trimorin@example.org"), QString()};
    }

    void textBoxesShowTheStoredLines() {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        auto* box = Element<QPlainTextEdit>(qPrintable(name));
        QVERIFY(box);
        QCOMPARE(DisplayedLines(box), lines);
        QVERIFY(!box->toPlainText().contains(QLatin1Char('\r')));
    }

    void contactAddressIsUnderAReservedDomain() {
        const QString address = DisplayedLines(Element<QPlainTextEdit>("Text3")).at(1);
        static const QRegularExpression reserved(
            QStringLiteral(R"(^[a-z.]+@example\.(org|com|net)$)"));
        QVERIFY2(reserved.match(address).hasMatch(), qPrintable(address));
    }

    void labelsAndPicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("title Label1")
            << QStringLiteral("Label1") << QStringLiteral("Trimorra   v1,2") << QString();
        QTest::newRow("author Label2")
            << QStringLiteral("Label2") << QStringLiteral("par Léo Trimorin") << QString();
        QTest::newRow("ladybird Image1")
            << QStringLiteral("Image1") << QString()
            << QStringLiteral("Ne suis-je pas une jolie petite coccinelle?");
    }

    void labelsAndPicture() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        auto* label = Element<QLabel>(qPrintable(name));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->toolTip(), toolTip);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    // The title names the release the build is (the version is the build's, the title the
    // window's own text): the number as French writes it, with a decimal comma.
    void titleNamesTheRelease() {
        const QString release = QStringLiteral(TRIMORRA_VERSION).replace(u'.', u',');
        QCOMPARE(Element<QLabel>("Label1")->text(), QStringLiteral("Trimorra   v") + release);
    }

    void elementsStackFromTextDownToPicture() {
        QCOMPARE(ChildrenBottomFirst(window_.get()),
                 (QStringList{QStringLiteral("Image1"), QStringLiteral("Label1"),
                              QStringLiteral("Label2"), QStringLiteral("Text3"),
                              QStringLiteral("Command1"), QStringLiteral("Text1")}));
    }

    void fonts() {
        const QFont title = Element("Label1")->font();
        // The test's fonts have no "MS Sans Serif": the title asks for the face the default
        // font resolves to, by name, and gets it without a search for a stand-in.
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")));
        QCOMPARE(title.families(), QStringList{QFontInfo(QApplication::font()).family()});
        QCOMPARE(QFontInfo(title).family(), QFontInfo(QApplication::font()).family());
        QCOMPARE(title.pointSizeF(), 13.5);
        QCOMPARE(title.weight(), QFont::Bold);
        QVERIFY(QFontInfo(title).bold());
        QCOMPARE(Element("Label2")->font(), QApplication::font());
        QCOMPARE(Element("Command1")->font(), QApplication::font());
        QCOMPARE(Element("Text1")->font().family(), QApplication::font().family());
        QCOMPARE(Element("Text3")->font().family(), QApplication::font().family());
    }

    void textBoxesAreReadOnlyAndBare_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Text1") << QStringLiteral("Text1");
        QTest::newRow("Text3") << QStringLiteral("Text3");
    }

    void textBoxesAreReadOnlyAndBare() {
        QFETCH(QString, name);
        ShowAndActivate();
        auto* box = Element<QPlainTextEdit>(qPrintable(name));
        const QString before = box->toPlainText();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("abc"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->toPlainText(), before);
        QCOMPARE(box->frameShape(), QFrame::NoFrame);
        QVERIFY(!box->verticalScrollBar()->isVisible());
        QVERIFY(!box->horizontalScrollBar()->isVisible());
        QCOMPARE(box->wordWrapMode(), QTextOption::WordWrap);
        QCOMPARE(box->palette().color(QPalette::Base),
                 QApplication::palette("QMenu").color(QPalette::Window));
        QCOMPARE(box->palette().color(QPalette::Text),
                 window_->palette().color(QPalette::WindowText));
    }

    // Without a scroll bar, a line the box cannot hold could never be read.
    void textBoxesShowTheirWholeText_data() { textBoxesAreReadOnlyAndBare_data(); }

    void textBoxesShowTheirWholeText() {
        QFETCH(QString, name);
        ShowAndActivate();
        auto* box = Element<QPlainTextEdit>(qPrintable(name));
        // The empty line after the final break holds no text and may lie below the box.
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            QVERIFY2(block.text().isEmpty() || BlockIsVisible(box, block),
                     qPrintable(block.text()));
        }
    }

    // Without a scroll bar, rows scrolled away could never be brought back: the boxes keep
    // their text at its first row whatever the player does, and every showing presents it
    // from there.
    void textBoxesNeverScroll_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Nudge>("nudge");
        for (const char* name : {"Text1", "Text3"}) {
            const auto row = [name](const char* what, Nudge nudge) {
                QTest::addRow("%s, %s", name, what) << QString::fromLatin1(name) << nudge;
            };
            row("three wheel steps", Nudge::Wheel);
            row("ctrl+end", Nudge::CtrlEnd);
            row("page down", Nudge::PageDown);
            row("arrow down", Nudge::ArrowDown);
            row("a selection dragged below the box", Nudge::SelectionDraggedBelow);
            row("three sideways wheel steps, a row wider than the box", Nudge::WheelSideways);
        }
    }

    void textBoxesNeverScroll() {
        QFETCH(QString, name);
        QFETCH(Nudge, nudge);
        ShowAndActivate();
        auto* box = Element<QPlainTextEdit>(qPrintable(name));
        MakeTextOverflow(box, nudge == Nudge::WheelSideways);
        const QRect first = FirstRow(box);
        QVERIFY(box->viewport()->rect().contains(first.topLeft()));
        Apply(nudge, box);
        QCOMPARE(FirstRow(box), first);
        // Held still, the text can be selected all the same.
        QCOMPARE(box->textCursor().hasSelection(), nudge == Nudge::SelectionDraggedBelow);
        QTest::mouseClick(Element("Command1"), Qt::LeftButton);
        ShowAndActivate();
        QCOMPARE(FirstRow(box), first);
    }

    void pictureIsTheLadybirdStretched() {
        auto* image = Element<QLabel>("Image1");
        QVERIFY(image->hasScaledContents());
        QVERIFY2(!image->pixmap().isNull(), "the ladybird picture is missing from the resources");
        QCOMPARE(image->pixmap().deviceIndependentSize(), QSizeF(32, 32));
    }

    void tabVisitsContactOkDescription() {
        ShowAndActivate();
        const QStringList expected{QStringLiteral("Text3"), QStringLiteral("Command1"),
                                   QStringLiteral("Text1"), QStringLiteral("Text3")};
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
    }
};

QTEST_MAIN(InformationWindowTest)
#include "information_window_test.moc"
