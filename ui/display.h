#pragma once

namespace trimorra::ui {

// Whether there is a desktop to open the window on: a display named in the environment, or a
// platform chosen explicitly (the offscreen one of the tests, say).
bool DisplayAvailable();

// Qt ends a program that cannot reach its display with an abort and a core dump. Until
// RestoreMessageHandler, that failure prints one line and exits with a failure status instead.
void FailQuietlyWithoutDisplay();
void RestoreMessageHandler();

}  // namespace trimorra::ui
