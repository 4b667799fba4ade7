/*
 * Turns a Picture into a pixmap or an icon, both through one table of file names. Pixmaps are
 * shared through Qt's application-wide cache, while an icon is given both files and picks between
 * them itself.
 */
#include "widgets/pictures.h"

#include <QPixmapCache>
#include <QString>
#include <array>

namespace trimorra::ui {

namespace {

struct PictureFiles {
    const char* normal;
    const char* doubled;
};

// Indexed by Picture.
constexpr std::array<PictureFiles, 7> kFiles = {{
    {":/assets/board_background.jpg", ":/assets/board_background@2x.jpg"},
    {":/assets/mark_x.gif", ":/assets/mark_x@2x.gif"},
    {":/assets/mark_o.gif", ":/assets/mark_o@2x.gif"},
    {":/assets/ladybird_icon.ico", ":/assets/ladybird_icon@2x.ico"},
    {":/assets/info_icon.ico", ":/assets/info_icon@2x.ico"},
    {":/assets/help_icon.ico", ":/assets/help_icon@2x.ico"},
    {":/assets/quit_icon.ico", ":/assets/quit_icon@2x.ico"},
}};

// The enumerator's value is the row number, unchecked, so the table must keep the enum's order:
// MarkO is 2 and gives the third row.
const PictureFiles& FilesOf(Picture picture) {
    return kFiles[static_cast<std::size_t>(picture)];
}

}  // namespace

// Pictures are decoded once and then shared: every mark picture of the board paints the same
// pixmap.
QPixmap LoadPicture(Picture picture, qreal devicePixelRatio) {
    const bool doubled = devicePixelRatio > 1.0;
    const QString file =
        QString::fromLatin1(doubled ? FilesOf(picture).doubled : FilesOf(picture).normal);
    QPixmap pixmap;
    if (!QPixmapCache::find(file, &pixmap)) {
        pixmap.load(file);
        // Set before the insert so that cached copies carry the ratio too: a doubled file 64
        // pixels wide then measures 32 in layout.
        pixmap.setDevicePixelRatio(doubled ? 2.0 : 1.0);
        QPixmapCache::insert(file, pixmap);
    }
    return pixmap;
}

QIcon ButtonIcon(Picture picture) {
    const PictureFiles& files = FilesOf(picture);
    QIcon icon;
    icon.addFile(QString::fromLatin1(files.normal), QSize(32, 32));
    icon.addFile(QString::fromLatin1(files.doubled), QSize(64, 64));
    return icon;
}

QIcon LadybirdIcon() {
    return ButtonIcon(Picture::LadybirdIcon);
}

}  // namespace trimorra::ui
