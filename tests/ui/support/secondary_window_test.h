#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVector>
#include <QWindow>
#include <memory>

#include "desktop/secondary_window.h"
#include "window_reading.h"

// The checks that the information and help windows share. Each window's test class derives
// from it, names its window and gives its own rows; the slots here run for both.
class SecondaryWindowTest : public QObject {
    Q_OBJECT

protected:
    struct Facts {
        QString objectName;
        QString title;
        QRect client;
        Qt::WindowType type;
    };
    struct Place {
        const char* name;
        QRect pixels;
    };
    // A text box, or its scroll bar, on which a right click or the menu key must open nothing.
    struct MenuTarget {
        const char* row;
        const char* box;
        bool scrollBar;
    };

    virtual std::unique_ptr<trimorra::ui::SecondaryWindow> Make() const = 0;
    virtual Facts WindowFacts() const = 0;
    virtual QVector<Place> Places() const = 0;
    virtual QVector<MenuTarget> MenuTargets() const = 0;
    // What else must have stayed as it was when the window is shown again.
    virtual void CheckShownAgain() {}

    template <typename T = QWidget>
    T* Element(const char* name) const {
        return window_->findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }

    void ShowAndActivate() {
        window_->Open();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void CheckEveryPlace() {
        for (const Place& place : Places()) {
            QWidget* element = Element(place.name);
            QVERIFY2(element, place.name);
            QVERIFY2(element->isVisible(), place.name);
            QCOMPARE(element->geometry(), place.pixels);
        }
    }

    std::unique_ptr<trimorra::ui::SecondaryWindow> window_;

private:
    // Any menu that opens is closed again at once, so that a failing check cannot hang.
    // A right click on the target, then the menu key's event, which goes to the focused box.
    static bool MenuOpensOn(QWidget* target, QWidget* box) {
        bool opened = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = true;
                popup->close();
            }
        });
        watch.start(5);
        const QPoint middle = target->rect().center();
        QTest::mouseClick(target->window()->windowHandle(), Qt::RightButton, {},
                          target->mapTo(target->window(), middle));
        QTest::qWait(20);
        QContextMenuEvent key(QContextMenuEvent::Keyboard, box->rect().center(),
                              box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &key);
        QTest::qWait(20);
        return opened || QApplication::activePopupWidget();
    }

private Q_SLOTS:
    void init() { window_ = Make(); }
    void cleanup() { window_.reset(); }

    void frameIsFixedWithCloseBoxOnly() {
        ShowAndActivate();
        const Facts facts = WindowFacts();
        QCOMPARE(window_->objectName(), facts.objectName);
        QCOMPARE(window_->windowTitle(), facts.title);
        CheckFixedFrame(window_.get(), facts.client, facts.type);
    }

    void elementsStandInTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        for (const Place& place : Places()) {
            QTest::newRow(place.name) << QString::fromLatin1(place.name) << place.pixels;
        }
    }
    void elementsStandInTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        ShowAndActivate();
        QWidget* element = Element(qPrintable(name));
        QVERIFY(element);
        QVERIFY(element->isVisible());
        QCOMPARE(element->geometry(), pixels);
    }

    void okHidesAndShowBringsTheSameWindowBack() {
        ShowAndActivate();
        QPointer<QWidget> guard(window_.get());
        QTest::mouseClick(Element("Command1"), Qt::LeftButton);
        QVERIFY(window_->isHidden());
        ShowAndActivate();
        QVERIFY(guard);
        QCOMPARE(window_->geometry(), WindowFacts().client);
        CheckEveryPlace();
        CheckShownAgain();
    }

    void closeBoxHidesWithoutDestroying() {
        ShowAndActivate();
        QPointer<QWidget> guard(window_.get());
        QVERIFY(window_->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        QVERIFY(window_->isHidden());
        ShowAndActivate();
        CheckEveryPlace();
    }

    // The close box's request comes from the window system, as Qt hands it to the native
    // window: it hides the window and keeps its native window. The program's own close, as
    // at its end, closes it, native window and all.
    void closeRequests_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("the close box") << true;
        QTest::newRow("the program's close") << false;
    }
    void closeRequests() {
        QFETCH(bool, byCloseBox);
        ShowAndActivate();
        QPointer<QWidget> guard(window_.get());
        const QPlatformWindow* native = window_->windowHandle()->handle();
        QVERIFY(native != nullptr);
        if (byCloseBox) {
            CloseByCloseBox(*window_);
        } else {
            QVERIFY(window_->close());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        QVERIFY(window_->isHidden());
        QCOMPARE(window_->windowHandle()->handle() == native, byCloseBox);
    }

    void showingTwiceLeavesOneWindow() {
        window_->Open();
        window_->Open();
        int shown = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            shown += top->isVisible() && top->objectName() == WindowFacts().objectName ? 1 : 0;
        }
        QCOMPARE(shown, 1);
    }

    // The toolkit's menus are in English; these boxes offer no operation of their own.
    void noContextMenu_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("scrollBar");
        for (const MenuTarget& target : MenuTargets()) {
            QTest::newRow(target.row) << QString::fromLatin1(target.box) << target.scrollBar;
        }
    }
    void noContextMenu() {
        QFETCH(QString, box);
        QFETCH(bool, scrollBar);
        ShowAndActivate();
        auto* text = Element<QPlainTextEdit>(qPrintable(box));
        QVERIFY(text);
        QWidget* target =
            scrollBar ? static_cast<QWidget*>(text->verticalScrollBar()) : text->viewport();
        QVERIFY(target->isVisible());
        QVERIFY(!MenuOpensOn(target, text));
    }
};
