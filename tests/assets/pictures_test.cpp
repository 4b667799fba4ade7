// The committed pictures, read as the window reads them (through Qt's decoders) and byte by
// byte, since the window depends on properties a decoder takes in its stride: a transparent
// palette entry, a 1-bit mask, an unscaled size.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <array>
#include <cstdint>

#include "file_headers.h"

namespace {

using namespace trimorra::assets;

// Holds every listed picture to the format and pixel properties expected of its kind. One table
// gives the files and their sizes; a _data slot picks the kinds a check applies to, and the slot
// of the same name then runs once per file. Checks of stored properties pass the raw bytes to
// ReadJpeg, ReadGif or ReadIco, while checks of what is seen decode the file with QImageReader. A
// picture added to the table comes under its kind's checks by itself, except for the check of the
// X's edges, which names its two files because it needs a scale.
enum class Kind { Jpeg, Gif, Ico, Png };

// The name is relative to the assets directory and doubles as the test row's tag, so a failure
// names its file.
struct PictureFile {
    const char* name;
    Kind kind;
    int width;
    int height;
};

// Sizes are pixels in the file, so an @2x entry has both sides doubled: 528x400 becomes 1056x800.
// The count must follow the list: were it larger, the spare entries would have a null name and
// count as Kind::Jpeg.
constexpr std::array<PictureFile, 22> kFiles = {{
    {"board_background.jpg", Kind::Jpeg, 528, 400},
    {"board_background@2x.jpg", Kind::Jpeg, 1056, 800},
    {"mark_x.gif", Kind::Gif, 96, 90},
    {"mark_x@2x.gif", Kind::Gif, 192, 180},
    {"mark_o.gif", Kind::Gif, 96, 90},
    {"mark_o@2x.gif", Kind::Gif, 192, 180},
    {"ladybird_icon.ico", Kind::Ico, 32, 32},
    {"ladybird_icon@2x.ico", Kind::Ico, 64, 64},
    {"info_icon.ico", Kind::Ico, 32, 32},
    {"info_icon@2x.ico", Kind::Ico, 64, 64},
    {"help_icon.ico", Kind::Ico, 32, 32},
    {"help_icon@2x.ico", Kind::Ico, 64, 64},
    {"quit_icon.ico", Kind::Ico, 32, 32},
    {"quit_icon@2x.ico", Kind::Ico, 64, 64},
    {"hicolor/16x16/trimorra.png", Kind::Png, 16, 16},
    {"hicolor/22x22/trimorra.png", Kind::Png, 22, 22},
    {"hicolor/24x24/trimorra.png", Kind::Png, 24, 24},
    {"hicolor/32x32/trimorra.png", Kind::Png, 32, 32},
    {"hicolor/48x48/trimorra.png", Kind::Png, 48, 48},
    {"hicolor/64x64/trimorra.png", Kind::Png, 64, 64},
    {"hicolor/128x128/trimorra.png", Kind::Png, 128, 128},
    {"hicolor/256x256/trimorra.png", Kind::Png, 256, 256},
}};

// The GIFs must all keep their transparent colour in this palette slot; an export that reorders
// the palette fails the check even if the picture looks the same.
constexpr int kTransparentIndex = 215;
constexpr std::uint32_t kWhite = 0xFFFFFF;

QString PathOf(const char* name) {
    // The macro has to expand to a string literal, since it is joined with "/" at compile time.
    return QStringLiteral(TRIMORRA_ASSETS_DIR "/") + QString::fromUtf8(name);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file becomes an empty array, which the header readers turn down for its
        // size, so the test fails at has_value().
        return {};
    }
    return file.readAll();
}

// The span borrows the array's bytes. Callers keep the array in a local variable for as long as
// they read through it.
Bytes View(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()),
            static_cast<std::size_t>(data.size())};
}

// One row per file, or per file of one kind.
void AddRows(std::initializer_list<Kind> kinds) {
    // These names and types are what the checks fetch. A check may leave columns unused, as the
    // fringe check does with width and height.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (const PictureFile& file : kFiles) {
        if (std::find(kinds.begin(), kinds.end(), file.kind) != kinds.end()) {
            QTest::newRow(file.name) << PathOf(file.name) << file.width << file.height;
        }
    }
}

QImage Decoded(const QString& path) {
    return QImageReader(path).read();
}

// Partly transparent pixels count as not opaque; only full alpha passes.
bool IsOpaque(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) == 255;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodesAtItsSize_data() { AddRows({Kind::Jpeg, Kind::Gif, Kind::Ico, Kind::Png}); }
    void decodesAtItsSize();
    void jpegIsBaselineJfifWithSubsampledChroma_data() { AddRows({Kind::Jpeg}); }
    void jpegIsBaselineJfifWithSubsampledChroma();
    void gifIsOneInterlacedFrameWithWhiteTransparentEntry_data() { AddRows({Kind::Gif}); }
    void gifIsOneInterlacedFrameWithWhiteTransparentEntry();
    void icoIsOneEightBitBitmapWithMask_data() { AddRows({Kind::Ico}); }
    void icoIsOneEightBitBitmapWithMask();
    // JPEG is left out because it has no alpha channel to test.
    void transparentCornersAndOpaqueBody_data() { AddRows({Kind::Gif, Kind::Ico, Kind::Png}); }
    void transparentCornersAndOpaqueBody();
    void markEdgesHaveNoWhiteFringe_data() { AddRows({Kind::Gif}); }
    void markEdgesHaveNoWhiteFringe();
    void xReachesTopEdgeAndClearsVerticalLine_data();
    void xReachesTopEdgeAndClearsVerticalLine();
};

void PicturesTest::decodesAtItsSize() {
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    QImageReader reader(path);
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    // Asked before read(), this is the size the file declares; the same comparison after decoding
    // covers the image really produced.
    QCOMPARE(reader.size(), QSize(width, height));
    // Qt gives 0 for a format without animation and 1 for a single picture, so both pass and only
    // a file with several images fails.
    QCOMPARE(reader.imageCount() <= 1, true);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(width, height));
}

void PicturesTest::jpegIsBaselineJfifWithSubsampledChroma() {
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArray data = Contents(path);
    const auto facts = ReadJpeg(View(data));
    QVERIFY(facts.has_value());
    QVERIFY(facts->jfif);
    // A progressive JPEG would carry 0xC2 here and fail.
    QCOMPARE(facts->frameMarker, 0xC0);
    QCOMPARE(facts->width, width);
    QCOMPARE(facts->height, height);
    // Luma sampled 2x2, both chroma components once per 2x2 block.
    QCOMPARE(facts->sampling, (std::vector<int>{0x22, 0x11, 0x11}));
    QCOMPARE(facts->densityUnits, 1);
    QCOMPARE(facts->densityX, 150);
    QCOMPARE(facts->densityY, 150);
    QVERIFY(!Decoded(path).hasAlphaChannel());
}

void PicturesTest::gifIsOneInterlacedFrameWithWhiteTransparentEntry() {
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArray data = Contents(path);
    const auto facts = ReadGif(View(data));
    QVERIFY(facts.has_value());
    QVERIFY(facts->gif89a);
    QCOMPARE(facts->width, width);
    QCOMPARE(facts->height, height);
    QCOMPARE(facts->frames, 1);
    QVERIFY(facts->interlaced);
    QCOMPARE(facts->globalPaletteSize, 256);
    // The line above checks the size announced in the flags, this one the entries really read. It
    // must come before the lookup at index 215, which a shorter palette would not reach.
    QCOMPARE(facts->palette.size(), std::size_t{256});
    QCOMPARE(facts->palette[kTransparentIndex], kWhite);
    QCOMPARE(facts->transparentIndex, std::optional<int>(kTransparentIndex));
}

void PicturesTest::icoIsOneEightBitBitmapWithMask() {
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArray data = Contents(path);
    const auto facts = ReadIco(View(data));
    QVERIFY(facts.has_value());
    // Type 1 is an icon; a cursor file has the same layout with type 2.
    QCOMPARE(facts->type, 1);
    QCOMPARE(facts->count, 1);
    QCOMPARE(facts->width, width);
    QCOMPARE(facts->height, height);
    QCOMPARE(facts->bitCount, 8);
    // Tested before the bitmap fields because ReadIco does not fill those for a PNG, and their
    // mismatches would hide the real cause.
    QVERIFY2(!facts->png, "the image is stored as PNG, not as a bitmap");
    QCOMPARE(facts->dibWidth, width);
    // The header counts the colour rows and the mask rows together, so a 32-pixel icon states 64.
    QCOMPARE(facts->dibHeight, 2 * height);
    QCOMPARE(facts->dibBitCount, 8);
    // 0 means uncompressed, which the size calculation behind sizeFitsMask relies on.
    QCOMPARE(facts->compression, 0);
    QVERIFY2(facts->sizeFitsMask, "image size does not hold palette, bitmap and 1-bit mask");
}

void PicturesTest::transparentCornersAndOpaqueBody() {
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    const QImage image = Decoded(path);
    QVERIFY(image.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(width - 1, 0), QPoint(0, height - 1),
                                QPoint(width - 1, height - 1)}) {
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    }
    // The subject fills a good part of the frame.
    int opaque = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            opaque += IsOpaque(image, x, y) ? 1 : 0;
        }
    }
    // More than a fifth must be opaque: for a 32x32 icon 1024 / 5 = 204, so 205 pixels are the
    // least that pass.
    QVERIFY2(opaque > width * height / 5, qPrintable(QString::number(opaque)));
}

void PicturesTest::markEdgesHaveNoWhiteFringe() {
    QFETCH(QString, path);
    const QImage image = Decoded(path);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int alpha = qAlpha(p);
            QVERIFY2(alpha == 0 || alpha == 255, "a GIF pixel is either shown or not");
            // All three channels must be high: 240,235,231 is near-white, while the light yellow
            // 255,255,200 is not. Such pixels are what blending an edge with a white ground leaves
            // behind.
            const bool nearWhite = qRed(p) >= 230 && qGreen(p) >= 230 && qBlue(p) >= 230;
            // Transparent pixels are exempt whatever colour they carry, since it is not seen.
            QVERIFY2(alpha == 0 || !nearWhite,
                     qPrintable(QStringLiteral("near-white pixel at %1,%2").arg(x).arg(y)));
        }
    }
}

void PicturesTest::xReachesTopEdgeAndClearsVerticalLine_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("scale");
    // The scale turns limits given for the 96x90 picture into pixels of the doubled one.
    QTest::newRow("mark_x.gif") << PathOf("mark_x.gif") << 1;
    QTest::newRow("mark_x@2x.gif") << PathOf("mark_x@2x.gif") << 2;
}

// The window's horizontal lines run over the top rows of an X; the vertical line to the right
// of an X passes over its last two columns, which must stay clear.
void PicturesTest::xReachesTopEdgeAndClearsVerticalLine() {
    QFETCH(QString, path);
    QFETCH(int, scale);
    const QImage image = Decoded(path);
    int topRow = 0;
    for (int x = 0; x < image.width(); ++x) {
        topRow += IsOpaque(image, x, 0) ? 1 : 0;
    }
    // At least 10 opaque pixels of the 96 in the top row, or 20 of 192 at scale 2, show that the X
    // touches the edge.
    QVERIFY2(topRow >= 10 * scale, qPrintable(QString::number(topRow)));
    for (int y = 0; y < image.height(); ++y) {
        // Columns 94 and 95 at scale 1, 188 to 191 at scale 2.
        for (int x = 94 * scale; x < image.width(); ++x) {
            QVERIFY2(qAlpha(image.pixel(x, y)) == 0,
                     qPrintable(QStringLiteral("opaque at %1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
