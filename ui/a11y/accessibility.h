#pragma once

class QAccessibleInterface;
class QObject;

namespace trimorra::ui {

// The interfaces of the widgets that a window above this folder presents in its own way (the
// board's cells and mark pictures); null for any other object.
using ElementInterfaces = QAccessibleInterface* (*)(QObject* object);

// Gives assistive technology the program as it is to meet it: `elements` gives the interfaces
// of the widgets it knows, every notification is spoken, every window of the program is a
// window whose caption a screen reader reads out, with its notifications, and every other
// widget stands in the screen's pixels. Call before the first window is shown; a later call
// changes nothing.
void InstallAccessibility(ElementInterfaces elements);

}  // namespace trimorra::ui
