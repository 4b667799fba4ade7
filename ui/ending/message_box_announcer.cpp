/*
 * Builds a fresh message box on the stack for each announcement and runs it in a nested event
 * loop, wrapping its show event to place it.
 */
#include "ending/message_box_announcer.h"

#include <QMessageBox>

#include "desktop/centred_on_owner.h"
#include "desktop/window_functions.h"

namespace trimorra::ui {

namespace {

// The box opens centred on its owner, the board.
class AnnouncementBox final : public QMessageBox {
public:
    AnnouncementBox(const QString& text, QWidget* owner)
        : QMessageBox(QMessageBox::NoIcon, QString::fromUtf8(MessageBoxAnnouncer::kTitle), text,
                      QMessageBox::Ok, CentredOnOwner::Parent(owner)),
          place_(*this, owner) {}

protected:
    void showEvent(QShowEvent* event) override {
        place_.BeforeShowEvent();
        // The base handler settles the box's final size, hence one placement step before it and
        // another after.
        QMessageBox::showEvent(event);
        place_.AfterShowEvent();
    }

private:
    CentredOnOwner place_;
};

}  // namespace

void MessageBoxAnnouncer::Announce(std::string_view text) {
    // owner_ is a QPointer, so an owner already destroyed arrives here as null, not dangling.
    AnnouncementBox box(QString::fromUtf8(text), owner_);
    box.setObjectName(QStringLiteral("Announcement"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    OfferMoveAndCloseOnly(box);
    box.exec();
}

}  // namespace trimorra::ui
