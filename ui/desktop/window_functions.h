#pragma once

#include <QWidget>

namespace trimorra::ui {

// Asks the window manager to offer moving and closing only, with a title bar, a border and a
// window menu: no resize handle, no minimise, maximise or full screen. Qt asks for resizing
// along with any other function, even for a window whose size is fixed, and writes its request
// again whenever the window is created or its flags change; this one is written over it before
// every showing, and at once where the window is shown already. A window of fixed size that the
// manager sizes all the same asks for its size back. Called once for a window, as it is made.
void OfferMoveAndCloseOnly(QWidget& window);

}  // namespace trimorra::ui
