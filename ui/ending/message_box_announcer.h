#pragma once

#include <QPointer>
#include <QWidget>

#include "announcer.h"

namespace trimorra::ui {

// The game's announcements as a message box: the text, one OK button, no icon, the
// application title as caption, modal to the whole program. Announce returns once the player
// has dismissed it.
class MessageBoxAnnouncer final : public Announcer {
public:
    static constexpr const char* kTitle = "Trimorra";

    // The box opens with its client area centred on the owner window's, kept on the screen.
    void SetOwner(QWidget* owner) { owner_ = owner; }

    void Announce(std::string_view text) override;

private:
    QPointer<QWidget> owner_;
};

}  // namespace trimorra::ui
