// Assistive technology reads every widget's place in the screen's pixels, at scale 2 here
// (QT_SCALE_FACTOR=2 for this test): Qt's own interfaces of buttons, labels and text boxes, and
// the program's of its windows, each at twice its place in the window, with Qt's interface of
// the widget still doing all the rest.

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "a11y/accessibility.h"
#include "board/cell_accessible.h"

class ScreenPixelsTest : public QObject {
    Q_OBJECT

private:
    QWidget window_;

    QAccessibleInterface* Of(const QString& name) {
        QObject* object = name.isEmpty() ? &window_ : window_.findChild<QWidget*>(name);
        return QAccessible::queryAccessibleInterface(object);
    }

private Q_SLOTS:
    void initTestCase() {
        trimorra::ui::InstallAccessibility(&trimorra::ui::BoardElementAccessible);
        window_.resize(200, 150);
        auto* button = new QPushButton(QStringLiteral("ok"), &window_);
        button->setObjectName(QStringLiteral("button"));
        button->setGeometry(10, 20, 30, 40);
        auto* label = new QLabel(QStringLiteral("Trimorra"), &window_);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(50, 5, 60, 15);
        auto* text = new QPlainTextEdit(QStringLiteral("Petit jeu"), &window_);
        text->setObjectName(QStringLiteral("text"));
        text->setGeometry(50, 30, 140, 100);
        window_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
        QCOMPARE(window_.devicePixelRatioF(), 2.0);
    }

    // Each widget's extents less the window's, against its geometry in the window, doubled.
    void placesInTheWindow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("the window itself") << QString() << QRect(0, 0, 400, 300);
        QTest::newRow("a button") << "button" << QRect(20, 40, 60, 80);
        QTest::newRow("a label") << "label" << QRect(100, 10, 120, 30);
        QTest::newRow("a text box") << "text" << QRect(100, 60, 280, 200);
    }
    void placesInTheWindow() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QAccessibleInterface* iface = Of(name);
        QVERIFY(iface);
        const QRect window = Of(QString())->rect();
        QCOMPARE(iface->rect().translated(-window.topLeft()), place);
        // The one interface the widget has, found again, and Qt's own still behind it.
        QCOMPARE(Of(name), iface);
        if (!name.isEmpty()) {
            QCOMPARE(iface->object()->objectName(), name);
            QCOMPARE(iface->parent()->object(), &window_);
        }
    }

    void buttonsKeepQtsPressAction() {
        QAccessibleActionInterface* action = Of(QStringLiteral("button"))->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(Of(QStringLiteral("button"))->text(QAccessible::Name), QStringLiteral("ok"));
    }

    // The text's characters lie in the box, in the screen's pixels too.
    void charactersInTheBox() {
        QAccessibleInterface* box = Of(QStringLiteral("text"));
        QAccessibleTextInterface* text = box->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, 5), QStringLiteral("Petit"));
        const QRect first = text->characterRect(0);
        QVERIFY2(box->rect().contains(first), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                             .arg(first.x())
                                                             .arg(first.y())
                                                             .arg(first.width())
                                                             .arg(first.height())));
    }
};

QTEST_MAIN(ScreenPixelsTest)
#include "screen_pixels_test.moc"
