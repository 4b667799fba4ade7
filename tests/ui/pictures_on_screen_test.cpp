// What the windows show at the device pixel ratio of the run, 1 or 2 (ctest runs this test at
// both): the board window keeps its layout in device-independent pixels, each of the seven
// pictures appears as its own file for that ratio (the @2x file at 2), pixel for pixel, so
// nothing is blurred and no rendition stands in for another, and each of the 18 mark pictures
// appears at its own cell.

#include <QPushButton>
#include <QTest>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "board/form1.h"
#include "board/picture_box.h"
#include "board_window_test.h"
#include "cell_clicks.h"
#include "fakes.h"
#include "information/information_window.h"

using trimorra::ui::Form1;
using trimorra::ui::InformationWindow;

Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

QImage Rgb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture file for the ratio, as the generator wrote it into assets/.
QImage PictureFile(const QString& name, qreal ratio) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString file =
        ratio > 1.0 ? name.left(dot) + QStringLiteral("@2x") + name.mid(dot) : name;
    return QImage(QStringLiteral(TRIMORRA_ASSETS_DIR "/") + file)
        .convertToFormat(QImage::Format_ARGB32);
}

// The opaque pixels of the picture that the shot does not show at `at`, in device pixels,
// leaving out the points of the shot that `skip` names.
int Mismatches(const QImage& shot, QPoint at, const QImage& picture,
               const std::function<bool(QPoint)>& skip = {}) {
    if (!shot.rect().contains(QRect(at, picture.size()))) {
        return picture.width() * picture.height();
    }
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint device = at + QPoint(x, y);
            const QRgb p = picture.pixel(x, y);
            const bool counted = qAlpha(p) == 255 && !(skip && skip(device));
            wrong += counted && shot.pixel(device) != p ? 1 : 0;
        }
    }
    return wrong;
}

// Whether a point of the board, in device-independent pixels, lies under one of the grid lines
// (3 px wide at x 112 and 216, y 104 and 200, and a pixel to spare on each side), which run
// over some of the X pictures.
bool UnderALine(QPointF at) {
    constexpr double kBand = 2.5;
    const auto near = [](double a, double b) { return std::abs(a - b) < kBand; };
    return near(at.x(), 112) || near(at.x(), 216) || near(at.y(), 104) || near(at.y(), 200);
}

}  // namespace

class PicturesOnScreenTest : public BoardWindowTest<trimorra::testing::SilentAnnouncer> {
    Q_OBJECT

    std::unique_ptr<InformationWindow> information_;
    qreal ratio_ = 1.0;

    QWidget* Window(const QString& which) const {
        return which == QLatin1String("about") ? static_cast<QWidget*>(information_.get())
                                               : form_.get();
    }

    void Click(const char* cell) {
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                          CentreOf(*form_, CellNamed(QString::fromLatin1(cell))));
    }

private Q_SLOTS:
    // X on b2 and a3, O on a2 (the answer to b2 when every first draw is 0) and c1 (the block).
    void initTestCase() {
        QVERIFY(ShowNewBoard());
        Click("b2");
        Click("a3");
        QVERIFY(form_->board().Shows(trimorra::Cell::a3, trimorra::Mark::X));
        QVERIFY(form_->board().Shows(trimorra::Cell::a2, trimorra::Mark::O));
        information_ = std::make_unique<InformationWindow>();
        information_->Open();
        QVERIFY(QTest::qWaitForWindowExposed(information_.get()));
        ratio_ = form_->devicePixelRatioF();
        const qreal asked = qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")
                                ? 1.0
                                : qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QCOMPARE(ratio_, asked);
    }
    void cleanupTestCase() {
        information_.reset();
        form_.reset();
    }

    void layoutKeepsItsSizeInDeviceIndependentPixels() {
        QCOMPARE(form_->size(), QSize(327, 339));
        const QPixmap grab = form_->grab();
        QCOMPARE(grab.devicePixelRatio(), ratio_);
        QCOMPARE(grab.size(), QSize(327, 339) * ratio_);
    }

    void backgroundFillsTheMargins() {
        const QImage shot = Rgb(form_->grab());
        const QImage file = PictureFile(QStringLiteral("board_background.jpg"), ratio_);
        QVERIFY(!file.isNull());
        QCOMPARE(file.size(), QSize(528, 400) * ratio_);
        const QList<QPoint> margins = {{0, 0}, {4, 300}, {326, 338}, {200, 320}, {2, 150}};
        for (const QPoint logical : margins) {
            for (const QPoint device : {logical * ratio_, logical * ratio_ + QPoint(1, 1)}) {
                if (shot.rect().contains(device)) {
                    QCOMPARE(shot.pixel(device), file.pixel(device) | 0xff000000u);
                }
            }
        }
    }

    // Each element shows its picture from its top-left corner, the ladybird stretched to the
    // element as Qt stretches a label's picture, the buttons' icons where the style puts them.
    void picturesAreTheirFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("stretched");
        QTest::addColumn<bool>("placedByStyle");
        QTest::newRow("X") << "mark_x.gif"
                           << "form"
                           << "a3x" << false << false;
        QTest::newRow("O") << "mark_o.gif"
                           << "form"
                           << "a2o" << false << false;
        QTest::newRow("ladybird") << "ladybird_icon.ico"
                                  << "about"
                                  << "Image1" << true << false;
        QTest::newRow("information") << "info_icon.ico"
                                     << "form"
                                     << "Command2" << false << true;
        QTest::newRow("help") << "help_icon.ico"
                              << "form"
                              << "Command3" << false << true;
        QTest::newRow("quit") << "quit_icon.ico"
                              << "form"
                              << "Command1" << false << true;
    }
    // Each of the 18 mark pictures alone on an empty board, at its cell: the O at the cell's
    // top-left corner, the X 8 px further right. Columns stand at x 8, 112 and 216, rows at
    // y 8, 104 and 200.
    void everyMarkSitsInItsCell_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QPoint>("topLeft");
        const std::array<int, 3> columns = {8, 112, 216};
        const std::array<int, 3> rows = {8, 104, 200};
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t column = 0; column < columns.size(); ++column) {
                const QPoint cell(columns[column], rows[row]);
                const QString name = QLatin1Char("abc"[row]) + QString::number(column + 1);
                QTest::newRow(qPrintable(name + u'o')) << "mark_o.gif" << cell;
                QTest::newRow(qPrintable(name + u'x')) << "mark_x.gif" << cell + QPoint(8, 0);
            }
        }
    }
    void everyMarkSitsInItsCell() {
        QFETCH(QString, file);
        QFETCH(QPoint, topLeft);
        Form1 empty(announcer_, windows_, clock_, generator_);
        empty.show();
        QVERIFY(QTest::qWaitForWindowExposed(&empty));
        auto* mark = empty.findChild<trimorra::ui::PictureBox*>(
            QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(mark && !mark->isShown());
        mark->setShown(true);
        const QImage picture = PictureFile(file, ratio_);
        QVERIFY(!picture.isNull());
        const QImage shot = Rgb(empty.grab());
        const auto underALine = [this](QPoint device) {
            return UnderALine(QPointF(device) / ratio_);
        };
        QCOMPARE(Mismatches(shot, topLeft * ratio_, picture, underALine), 0);
    }

    void picturesAreTheirFiles() {
        QFETCH(QString, file);
        QFETCH(QString, window);
        QFETCH(QString, element);
        QFETCH(bool, stretched);
        QFETCH(bool, placedByStyle);
        QImage picture = PictureFile(file, ratio_);
        QVERIFY(!picture.isNull());
        const QWidget* shown = Window(window)->findChild<QWidget*>(element);
        QVERIFY(shown && shown->isVisible());
        const QRect place(shown->geometry().topLeft() * ratio_, shown->size() * ratio_);
        if (stretched) {
            picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                          .scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_ARGB32);
        }
        const QImage shot = Rgb(Window(window)->grab());
        int best = Mismatches(shot, place.topLeft(), picture);
        for (int dy = 0; placedByStyle && dy <= place.height() - picture.height(); ++dy) {
            for (int dx = 0; dx <= place.width() - picture.width(); ++dx) {
                best = std::min(best, Mismatches(shot, place.topLeft() + QPoint(dx, dy), picture));
            }
        }
        QCOMPARE(best, 0);
    }
};

QTEST_MAIN(PicturesOnScreenTest)
#include "pictures_on_screen_test.moc"
