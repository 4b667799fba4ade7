// The board window on its own: its layout, what a click at a point reaches, and what it draws.

#include <QPushButton>
#include <QTest>

#include "board/element_names.h"
#include "board/form1.h"
#include "board/picture_box.h"
#include "board_window_test.h"
#include "fakes.h"
#include "widgets/pictures.h"
#include "window_reading.h"

using trimorra::Board;
using trimorra::Cell;
using trimorra::Mark;
using trimorra::ui::Form1;

namespace {

QPoint FromTwips(int x, int y) {
    return {x / 15, y / 15};
}

}  // namespace

class Form1Test : public BoardWindowTest<trimorra::testing::RecordingAnnouncer> {
    Q_OBJECT

private:
    QWidget* Child(const char* name) { return form_->findChild<QWidget*>(QLatin1String(name)); }
    const trimorra::ui::PictureBox* MarkPicture(Cell cell, Mark mark) {
        return form_->findChild<trimorra::ui::PictureBox*>(
            trimorra::ui::MarkPictureName(cell, mark));
    }

    // A click at a point of the client area, delivered as the window system would: to the
    // topmost element there.
    void ClickAt(QPoint p) { QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, p); }
    // A click in the middle of the named element, where no other element takes it.
    void ClickOn(const char* name) { ClickAt(Child(name)->geometry().center()); }

    QImage Grab() { return form_->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private Q_SLOTS:
    void init() {
        QVERIFY(ShowNewBoard());
        announcer_.Clear();
        windows_ = {};
    }
    void cleanup() { form_.reset(); }

    void window() {
        QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form_->windowTitle(), QStringLiteral("Trimorra"));
        CheckFixedFrame(form_.get(), QRect(273, 146, 327, 339), Qt::Window);
        QVERIFY(form_->windowFlags() & Qt::WindowSystemMenuHint);
        QVERIFY(!form_->windowIcon().isNull());
    }

    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("a1") << "a1" << QRect(8, 8, 105, 97);
        QTest::newRow("b2") << "b2" << QRect(112, 104, 105, 97);
        QTest::newRow("c3") << "c3" << QRect(216, 200, 105, 97);
        QTest::newRow("a1o") << "a1o" << QRect(8, 8, 96, 90);
        QTest::newRow("a1x") << "a1x" << QRect(16, 8, 96, 90);
        QTest::newRow("b3o") << "b3o" << QRect(216, 104, 96, 90);
        QTest::newRow("c2x") << "c2x" << QRect(120, 200, 96, 90);
        QTest::newRow("Line1") << "Line1" << QRect(111, 8, 3, 289);
        QTest::newRow("Line2") << "Line2" << QRect(215, 8, 3, 289);
        QTest::newRow("Line3") << "Line3" << QRect(8, 103, 313, 3);
        QTest::newRow("Line4") << "Line4" << QRect(8, 199, 313, 3);
        QTest::newRow("Command2") << "Command2" << QRect(8, 296, 33, 41);
        QTest::newRow("Command3") << "Command3" << QRect(40, 296, 33, 41);
        QTest::newRow("Command1") << "Command1" << QRect(288, 296, 33, 41);
    }
    void geometry() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QWidget* element = form_->findChild<QWidget*>(name);
        QVERIFY(element);
        QCOMPARE(element->geometry(), place);
    }

    void startsWithEveryMarkHidden() {
        for (Cell cell : trimorra::kBoardOrder) {
            QVERIFY(!MarkPicture(cell, Mark::X)->isShown());
            QVERIFY(!MarkPicture(cell, Mark::O)->isShown());
        }
        QCOMPARE(form_->board(), Board{});
    }

    void buttons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("information") << "Command2"
                                     << "Infos";
        QTest::newRow("help") << "Command3"
                              << "Aide";
        QTest::newRow("quit") << "Command1"
                              << "Quitter";
    }
    void buttons() {
        QFETCH(QString, name);
        QFETCH(QString, tooltip);
        auto* button = form_->findChild<QPushButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->toolTip(), tooltip);
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
    }

    void focusStartsOnQuitAndTabsThroughTheButtons() {
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(QApplication::focusWidget(), Child("Command1"));
        for (const char* next : {"Command2", "Command3", "Command1"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Child(next));
        }
        for (const char* name : {"a1", "b2", "a1x", "a1o", "Line1"}) {
            QCOMPARE(Child(name)->focusPolicy(), Qt::NoFocus);
        }
    }

    // Points in twips, where the topmost element decides: the overlap strips go to the right
    // and the lower neighbour, the buttons lie over the cells, the margins do nothing.
    void hitTesting_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("expected");  // a cell, a button, or empty for nothing
        QTest::newRow("middle of a1") << FromTwips(800, 800) << "a1";
        QTest::newRow("middle of c3") << FromTwips(4000, 3700) << "c3";
        // The twelve one-pixel strips where neighbouring cell areas overlap: x 112 and 216 in
        // each row, y 104 and 200 in each column.
        QTest::newRow("a1|a2 strip goes right") << FromTwips(1685, 800) << "a2";
        QTest::newRow("a2|a3 strip goes right") << FromTwips(3245, 800) << "a3";
        QTest::newRow("b1|b2 strip goes right") << FromTwips(1685, 2200) << "b2";
        QTest::newRow("b2|b3 strip goes right") << FromTwips(3245, 2000) << "b3";
        QTest::newRow("c1|c2 strip goes right") << FromTwips(1685, 3700) << "c2";
        QTest::newRow("c2|c3 strip goes right") << FromTwips(3245, 3700) << "c3";
        QTest::newRow("a1/b1 strip goes down") << FromTwips(800, 1565) << "b1";
        QTest::newRow("b1/c1 strip goes down") << FromTwips(800, 3005) << "c1";
        QTest::newRow("a2/b2 strip goes down") << FromTwips(2400, 1565) << "b2";
        QTest::newRow("b2/c2 strip goes down") << FromTwips(2400, 3005) << "c2";
        QTest::newRow("a3/b3 strip goes down") << FromTwips(4000, 1565) << "b3";
        QTest::newRow("b3/c3 strip goes down") << FromTwips(4000, 3005) << "c3";
        QTest::newRow("a1 right edge inside") << FromTwips(1665, 800) << "a1";
        QTest::newRow("c1 under help button") << FromTwips(700, 4450) << "Command3";
        QTest::newRow("c1 under info button") << FromTwips(300, 4450) << "Command2";
        QTest::newRow("c3 under quit button") << FromTwips(4500, 4450) << "Command1";
        QTest::newRow("c1 bottom row, left of help") << FromTwips(1300, 4450) << "c1";
        QTest::newRow("top-left margin") << FromTwips(60, 60) << "";
        QTest::newRow("between the buttons") << FromTwips(2000, 4800) << "";
        QTest::newRow("right margin") << FromTwips(4850, 2000) << "";
    }
    void hitTesting() {
        QFETCH(QPoint, point);
        QFETCH(QString, expected);
        ClickAt(point);
        const Board& board = form_->board();
        for (Cell cell : trimorra::kBoardOrder) {
            const bool clicked = expected == QLatin1String(trimorra::Name(cell).data(), 2);
            QCOMPARE(board.Shows(cell, Mark::X), clicked);
        }
        QCOMPARE(windows_.information, expected == QLatin1String("Command2") ? 1 : 0);
        QCOMPARE(windows_.help, expected == QLatin1String("Command3") ? 1 : 0);
    }

    // A click is a press and a release over the same cell: pressed over one and released over
    // another, or over the margin, or the other way round, it changes nothing.
    void pressAndReleaseApart_data() {
        QTest::addColumn<QString>("pressed");  // an element, or empty for the margin
        QTest::addColumn<QString>("released");
        QTest::newRow("a1 to its neighbour a2") << "a1"
                                                << "a2";
        QTest::newRow("b2 to the far cell c3") << "b2"
                                               << "c3";
        QTest::newRow("c2 to the margin") << "c2" << QString();
        QTest::newRow("the margin to b2") << QString() << "b2";
    }
    void pressAndReleaseApart() {
        QFETCH(QString, pressed);
        QFETCH(QString, released);
        const auto at = [&](const QString& name) {
            return name.isEmpty() ? FromTwips(60, 60)
                                  : Child(qPrintable(name))->geometry().center();
        };
        QWindow* window = form_->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, at(pressed));
        QTest::mouseMove(window, at(released));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(released));
        QCOMPARE(form_->board(), Board{});
        QVERIFY(announcer_.announcements().empty());
        ClickOn("b2");
        QVERIFY2(form_->board().Shows(Cell::b2, Mark::X), "a whole click afterwards plays");
    }

    // With every draw r = 0 the computer answers b2 with a2 and then blocks a1-b2-c3 at a1.
    void clicksPlayAndTheMarksFollowTheBoard() {
        ClickOn("b2");
        ClickOn("c3");
        const Board& board = form_->board();
        QVERIFY(board.Shows(Cell::b2, Mark::X) && board.Shows(Cell::c3, Mark::X));
        QVERIFY(board.Shows(Cell::a2, Mark::O) && board.Shows(Cell::a1, Mark::O));
        for (Cell cell : trimorra::kBoardOrder) {
            QCOMPARE(MarkPicture(cell, Mark::X)->isShown(), board.Shows(cell, Mark::X));
            QCOMPARE(MarkPicture(cell, Mark::O)->isShown(), board.Shows(cell, Mark::O));
        }
    }

    void clickOnAnOIsRefused() {
        ClickOn("b2");  // answered at a2
        const Board before = form_->board();
        ClickOn("a2");
        QCOMPARE(form_->board(), before);
    }

    // What the window draws for the board X b2 c3, O a1 a2.
    void drawing() {
        ClickOn("b2");
        ClickOn("c3");
        const QImage shot = Grab();
        const QImage background =
            trimorra::ui::LoadPicture(trimorra::ui::Picture::BoardBackground, 1.0)
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage x = trimorra::ui::LoadPicture(trimorra::ui::Picture::MarkX, 1.0).toImage();
        const QImage o = trimorra::ui::LoadPicture(trimorra::ui::Picture::MarkO, 1.0).toImage();
        const QRgb ink = form_->palette().color(QPalette::WindowText).rgb();

        // The background, unscaled from the top-left corner, fills the margins.
        for (QPoint p : {QPoint(0, 0), QPoint(4, 300), QPoint(326, 338), QPoint(200, 320)}) {
            QCOMPARE(shot.pixel(p), background.pixel(p));
        }
        // Each mark picture is drawn where its flag is set, transparent parts showing the
        // background, and nowhere else.
        const QPoint xOpaque = FirstPixel(x, true, 30);
        const QPoint oOpaque = FirstPixel(o, true, 30);
        const QPoint oHole(48, 45);  // the middle of the ring
        QCOMPARE(qAlpha(o.pixel(oHole)), 0);
        for (Cell cell : trimorra::kBoardOrder) {
            const QPoint cellTop = MarkPicture(cell, Mark::O)->geometry().topLeft();
            const QPoint atX = MarkPicture(cell, Mark::X)->geometry().topLeft() + xOpaque;
            const QPoint atO = cellTop + oOpaque;
            const bool hasX = form_->board().Shows(cell, Mark::X);
            const bool hasO = form_->board().Shows(cell, Mark::O);
            QCOMPARE(shot.pixel(atX) == (x.pixel(xOpaque) | 0xff000000u), hasX);
            QCOMPARE(shot.pixel(atO) == (o.pixel(oOpaque) | 0xff000000u), hasO);
            if (!hasX && !hasO) {
                QCOMPARE(shot.pixel(atX), background.pixel(atX));
            }
            if (hasO) {
                QCOMPARE(shot.pixel(cellTop + oHole), background.pixel(cellTop + oHole));
            }
        }
        // The horizontal grid line runs over the top rows of the X in b2 and c3.
        for (int y : {103, 104, 105, 199, 200, 201}) {
            QCOMPARE(shot.pixel(250, y), ink);
            QCOMPARE(shot.pixel(150, y), ink);
        }
        // Also where the X is opaque: Line3 and Line4 cover the two top rows of the X pictures
        // in b2 (from 120, 104) and c3 (from 224, 200), which lie beneath them.
        const QImage xFile(QStringLiteral(TRIMORRA_ASSETS_DIR "/mark_x.gif"));
        QVERIFY(!xFile.isNull());
        int covered = 0;
        for (const QPoint xTop : {QPoint(120, 104), QPoint(224, 200)}) {
            for (int row = 0; row < 2; ++row) {
                for (int col = 0; col < xFile.width(); ++col) {
                    if (qAlpha(xFile.pixel(col, row)) == 255) {
                        QCOMPARE(shot.pixel(xTop + QPoint(col, row)), ink);
                        ++covered;
                    }
                }
            }
        }
        QVERIFY(covered > 40);
    }

private:
    // The first pixel, in reading order from row `fromRow`, that is opaque (or transparent).
    static QPoint FirstPixel(const QImage& image, bool opaque, int fromRow) {
        for (int y = fromRow; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((qAlpha(image.pixel(x, y)) == 255) == opaque) {
                    return {x, y};
                }
            }
        }
        return {-1, -1};
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
