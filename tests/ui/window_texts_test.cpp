// Every text of the three windows stays inside its element under the font set the test runs
// under (one run per default face of the main desktops, see CMakeLists.txt): labels and
// buttons hold their captions, no text box scrolls sideways or has a row wider than itself,
// the help text scrolls down to its last line, and the information window's boxes show their
// whole text without scrolling, at the largest size at which it does. Each element's figures
// are printed before they are judged.

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <memory>

#include "board/form1.h"
#include "board_window_test.h"
#include "fakes.h"
#include "help/help_window.h"
#include "information/information_window.h"
#include "window_reading.h"

using trimorra::ui::Form1;
using trimorra::ui::HelpWindow;
using trimorra::ui::InformationWindow;

namespace {

// The face that the run's font set stands for, as CMake passes it.
QString ExpectedFamily() {
    return qEnvironmentVariable("TRIMORRA_FONT_FAMILY");
}

void Figure(const QWidget* element, const QString& what) {
    qInfo().noquote() << QFontInfo(element->font()).family() << element->window()->objectName()
                      << element->objectName() << what;
}

QString Size(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The widest row of a box, in pixels.
qreal WidestRow(const QPlainTextEdit* box) {
    qreal widest = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            widest = qMax(widest, block.layout()->lineAt(i).naturalTextWidth());
        }
    }
    return widest;
}

// The last block that holds text: the text ends with a line break, after which nothing stands.
QTextBlock LastTextBlock(const QPlainTextEdit* box) {
    QTextBlock block = box->document()->lastBlock();
    while (block.isValid() && block.text().isEmpty()) {
        block = block.previous();
    }
    return block;
}

void CheckLabel(const QLabel* label) {
    const QRect box = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = label->fontMetrics().boundingRect(box, flags, label->text());
    Figure(label, QStringLiteral("needs %1 of %2").arg(Size(needed.size()), Size(box.size())));
    QVERIFY2(box.contains(needed), qPrintable(label->objectName()));
}

void CheckButton(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect box =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    Figure(button, QStringLiteral("needs %1 of %2").arg(Size(needed), Size(box.size())));
    QVERIFY2(needed.width() <= box.width() && needed.height() <= box.height(),
             qPrintable(button->objectName()));
}

void CheckTextBox(QPlainTextEdit* box) {
    const QString name = box->objectName();
    const bool scrolls = box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const qreal rowWidth = box->viewport()->width() - 2 * box->document()->documentMargin();
    Figure(box, QStringLiteral("widest row %1 of %2, sideways range %3, downward range %4")
                    .arg(WidestRow(box), 0, 'f', 2)
                    .arg(rowWidth)
                    .arg(box->horizontalScrollBar()->maximum())
                    .arg(box->verticalScrollBar()->maximum()));
    QVERIFY2(WidestRow(box) <= rowWidth, qPrintable(name));
    QVERIFY2(box->horizontalScrollBar()->maximum() == 0, qPrintable(name));
    const QTextBlock last = LastTextBlock(box);
    if (scrolls) {
        // Longer than the box, and read to its end with the scroll bar.
        QVERIFY2(!BlockIsVisible(box, last), qPrintable(name));
        box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    }
    // A box without a scroll bar shows its whole text as it opens.
    QVERIFY2(BlockIsVisible(box, last), qPrintable(name));
}

void CheckEveryText(QWidget* window) {
    for (QWidget* element : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QCOMPARE(QFontInfo(element->font()).family(), ExpectedFamily());
        if (auto* label = qobject_cast<QLabel*>(element); label && !label->text().isEmpty()) {
            CheckLabel(label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(element);
                   button && !button->text().isEmpty()) {
            CheckButton(button);
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(element)) {
            CheckTextBox(box);
        }
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

}  // namespace

using MakeWindow = std::function<std::unique_ptr<QWidget>()>;
Q_DECLARE_METATYPE(MakeWindow)

class WindowTextsTest : public BoardWindowTest<trimorra::testing::SilentAnnouncer> {
    Q_OBJECT

private Q_SLOTS:
    void theDefaultFontIsTheSetsFace() {
        QVERIFY(!ExpectedFamily().isEmpty());
        QCOMPARE(QFontInfo(QApplication::font()).family(), ExpectedFamily());
    }

    // The title's own face is on no Linux desktop; it is drawn in the set's face, bold, at
    // its own size.
    void theTitleIsTheSetsFaceInBold() {
        InformationWindow window;
        const QFont title = window.findChild<QLabel*>(QStringLiteral("Label1"))->font();
        const QFontInfo face(title);
        QCOMPARE(face.family(), ExpectedFamily());
        QVERIFY(face.bold());
        QCOMPARE(face.pointSizeF(), 13.5);
    }

    // The information window's boxes are stepped down only as far as their texts need: half a
    // point larger, up to the desktop's default, some line would leave the box.
    void textBoxesKeepTheLargestSizeThatFits_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Text1") << QStringLiteral("Text1");
        QTest::newRow("Text3") << QStringLiteral("Text3");
    }

    void textBoxesKeepTheLargestSizeThatFits() {
        QFETCH(QString, name);
        InformationWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* box = window.findChild<QPlainTextEdit*>(name);
        QVERIFY(box);
        QFont larger = box->font();
        Figure(box, QStringLiteral("fitted at %1 pt").arg(larger.pointSizeF()));
        if (larger.pointSizeF() >= QApplication::font().pointSizeF()) {
            return;  // the default size fits, and nothing larger is ever tried
        }
        larger.setPointSizeF(larger.pointSizeF() + 0.5);
        box->setFont(larger);
        bool allShown = true;
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            allShown = allShown && (block.text().isEmpty() || BlockIsVisible(box, block));
        }
        QVERIFY2(!allShown, qPrintable(QStringLiteral("fits at %1 pt").arg(larger.pointSizeF())));
    }

    void everyTextStaysInsideItsElement_data() {
        QTest::addColumn<MakeWindow>("make");
        QTest::newRow("Form1") << MakeWindow(
            [this] { return std::make_unique<Form1>(announcer_, windows_, clock_, generator_); });
        QTest::newRow("about") << MakeWindow([] { return std::make_unique<InformationWindow>(); });
        QTest::newRow("aide") << MakeWindow([] { return std::make_unique<HelpWindow>(); });
    }

    void everyTextStaysInsideItsElement() {
        QFETCH(MakeWindow, make);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        CheckEveryText(window.get());
    }
};

QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
