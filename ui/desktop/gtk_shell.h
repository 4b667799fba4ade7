#pragma once

#include <QWidget>

namespace trimorra::ui {

// Natively on Wayland, tells a compositor that speaks GTK's shell protocol (GNOME's) that the
// shown window is a modal dialog of the window it names as its parent: such a compositor centres
// a modal dialog on its parent, and places any other window by its own rule. Qt speaks no
// protocol that says so, and a Wayland program cannot place its windows itself. Called as the
// dialog is shown, with its native window made; told once its first frame has gone out, which
// the compositor places, and then moves to its parent's centre. Elsewhere, nothing.
void NameModalToCompositor(QWidget& dialog);

// Natively on Wayland, asks such a compositor to bring the shown window back, un-minimised, in
// front, with the focus: the compositor does not tell a program that it minimised a window,
// and GNOME's left one minimised at Qt's own request for the focus, made on a click.
// Elsewhere, nothing.
void PresentToCompositor(QWidget& window);

}  // namespace trimorra::ui
