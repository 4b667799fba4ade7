#include "message_box_announcer.h"

#include <QMessageBox>

namespace trimorra::ui {

void MessageBoxAnnouncer::Announce(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kTitle),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, owner_);
    box.setObjectName(QStringLiteral("Announcement"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace trimorra::ui
