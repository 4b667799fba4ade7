#include "message_box_announcer.h"

#include <QMessageBox>
#include <QScreen>

#include "element_names.h"
#include "taskbar.h"
#include "window_functions.h"
#include "window_place.h"

namespace trimorra::ui {

namespace {

// A message box whose client area opens centred on its owner's. Qt would centre the frame
// instead, guessing its size before the window manager has said it: 20 to 40 px too high.
class AnnouncementBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // QMessageBox takes its final size, and QDialog its own guess of a place, in showEvent;
    // the window is mapped only after it, at the place set here.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        // WM_TRANSIENT_FOR the board keeps the box off the taskbar under most window managers,
        // not under all: the box belongs to the board and says so. Asked here, where its
        // native window exists: a native window made earlier would make the board's children
        // native too.
        KeepOutOfTaskbar(*this);
        const QWidget* owner = parentWidget();
        if (owner == nullptr) {
            return;
        }
        QRect client(QPoint(), size());
        client.moveCenter(owner->geometry().center());
        setGeometry(KeptInside(client, KnownFrame(*this), owner->screen()->availableGeometry()));
    }
};

}  // namespace

void MessageBoxAnnouncer::Announce(std::string_view text) {
    AnnouncementBox box(QMessageBox::NoIcon, QString::fromUtf8(kTitle), ToQString(text),
                        QMessageBox::Ok, owner_);
    box.setObjectName(QStringLiteral("Announcement"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    OfferMoveAndCloseOnly(box);
    box.exec();
}

}  // namespace trimorra::ui
