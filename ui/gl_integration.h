#pragma once

namespace trimorra::ui {

// The game paints with Qt's raster engine only; loading the X11 platform's GLX integration
// at start costs time for nothing. Unless the user names an integration in
// QT_XCB_GL_INTEGRATION, none is loaded. Must run before the QApplication is made.
void SkipGlIntegrationUnlessAsked();

}  // namespace trimorra::ui
