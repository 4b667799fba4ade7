#pragma once

#include <memory>

#include "board/form1.h"
#include "default_generator.h"
#include "ending/message_box_announcer.h"
#include "system_clock.h"

namespace trimorra::ui {

class InformationWindow;
class HelpWindow;

// The frame around the game: the board window, the announcements, and the information and
// help windows, each created on first use and then kept, shown or hidden, until the end.
class Shell final : private SecondaryWindows, private Announcer {
public:
    Shell();
    ~Shell();

    // Shows the board window; nothing of the game runs until the player clicks.
    void Start();

    Form1& form1() { return form1_; }
    // Null until their buttons are first pressed.
    InformationWindow* information() const { return information_.get(); }
    HelpWindow* help() const { return help_.get(); }

private:
    void ShowInformation() override;
    void ShowHelp() override;
    // The box's announcement; after the first, once the board is back, the information
    // window's fonts are made, unless the window has been shown already.
    void Announce(std::string_view text) override;

    SystemClock clock_;
    DefaultGenerator generator_;
    MessageBoxAnnouncer announcer_;
    Form1 form1_;
    std::unique_ptr<InformationWindow> information_;
    std::unique_ptr<HelpWindow> help_;
    bool announced_ = false;
};

}  // namespace trimorra::ui
