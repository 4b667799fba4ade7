// At a device pixel ratio of 2 the board window keeps its layout in device-independent pixels
// and draws the double-size renditions of its pictures, pixel for pixel, so nothing is blurred.

#include <QTest>

#include "counting_windows.h"
#include "fakes.h"
#include "form1.h"
#include "pictures.h"

using trimorra::ui::Form1;
using trimorra::ui::LoadPicture;
using trimorra::ui::Picture;

namespace {

QImage Rgb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsTheDoubleSizePictures() {
        trimorra::testing::SilentAnnouncer announcer;
        CountingWindows windows;
        trimorra::testing::ScriptedClock clock;
        trimorra::testing::FixedGenerator generator;
        Form1 form(announcer, windows, clock, generator);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.devicePixelRatioF(), 2.0);
        QCOMPARE(form.size(), QSize(327, 339));

        const QWidget* b2 = form.findChild<QWidget*>(QStringLiteral("b2"));
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, b2->geometry().center());
        QVERIFY(form.board().Shows(trimorra::Cell::b2, trimorra::Mark::X));

        const QPixmap grab = form.grab();
        QCOMPARE(grab.devicePixelRatio(), 2.0);
        const QImage shot = Rgb(grab);
        QCOMPARE(shot.size(), QSize(654, 678));

        const QImage background = Rgb(LoadPicture(Picture::BoardBackground, 2.0));
        QCOMPARE(background.size(), QSize(1056, 800));
        for (QPoint p : {QPoint(1, 1), QPoint(5, 600), QPoint(653, 677)}) {
            QCOMPARE(shot.pixel(p), background.pixel(p));
        }

        // The X in b2 sits at (120, 104) in device-independent pixels: (240, 208) on screen.
        const QImage x = LoadPicture(Picture::MarkX, 2.0).toImage();
        QCOMPARE(x.size(), QSize(192, 180));
        int compared = 0;
        for (int y = 40; y < 140; y += 7) {
            for (int col = 10; col < 180; col += 7) {
                if (qAlpha(x.pixel(col, y)) == 255) {
                    QCOMPARE(shot.pixel(240 + col, 208 + y), x.pixel(col, y));
                    ++compared;
                }
            }
        }
        QVERIFY(compared > 20);
    }
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
