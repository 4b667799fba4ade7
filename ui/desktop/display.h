#pragma once

#include <string>

namespace trimorra::ui {

// What the environment offers to open the windows on, read before Qt starts.
struct Displays {
    std::string chosenPlatform;     // QT_QPA_PLATFORM as the user set it, "" when unset
    bool x11Named = false;          // DISPLAY is set
    bool x11Reachable = false;      // and an X server accepts a connection there
    bool waylandNamed = false;      // WAYLAND_DISPLAY is set
    bool waylandReachable = false;  // and its socket exists
};

Displays ProbeDisplays();

// Whether there is a desktop to open the window on at all: a display named in the
// environment, or a platform chosen explicitly (the offscreen one of the tests, say).
bool DisplayNamed(const Displays& displays);

// The platform to ask Qt for, or "" to leave Qt's own choice. On a desktop with an X display,
// Xwayland included, the game runs on X11: there its windows keep the places, the taskbar
// states and the title-bar buttons it gives them, which a Wayland compositor decides itself.
// The user's own QT_QPA_PLATFORM always wins.
std::string PlatformFor(const Displays& displays);

// Whether Qt failing to start on these displays means there was no display to reach, rather
// than a fault Qt's own message explains better (an unknown or broken platform plugin).
bool FailureIsMissingDisplay(const Displays& displays);

// Asks Qt for PlatformFor(displays); call before the application object exists.
void ChoosePlatform(const Displays& displays);

// Qt ends a program that cannot start its platform with an abort and a core dump. Until
// RestoreMessageHandler, such a failure exits with a failure status instead, and prints one
// line when the display is missing, or Qt's own messages of the start when it is not.
void InstallStartFailureHandler(const Displays& displays);
void RestoreMessageHandler();

}  // namespace trimorra::ui
