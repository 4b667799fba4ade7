#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

class QDialog;

namespace trimorra::ui {

// Where a dialog of the program opens: its client area centred on its owner's, kept on the
// screen, wide enough to show its caption whole in the window manager's title bar, and off the
// taskbar. Qt would centre the frame instead, guessing its size before the window manager has
// said it: 20 to 40 px too high. Each window manager asks a trick of its own; they are all here.
//
// The dialog is made with Parent(owner) as its parent, makes this once its base class is made
// (a member does), and calls BeforeShowEvent and AfterShowEvent around its base's showEvent:
// the base takes its final size, and QDialog its own guess of a place, there, and the window is
// mapped only after it, at the place set here.
class CentredOnOwner final {
public:
    // The owner, or none under a manager that states no frame (weston): such a manager puts a
    // window that names an owner where it likes, 160 to 490 px off, and honours the place of
    // one that names none, but only the place it had when it was made. There the dialog names
    // no owner; modal to the whole program, it stays in front of its owner all the same.
    static QWidget* Parent(QWidget* owner);

    // With no owner, the dialog opens where Qt puts it.
    CentredOnOwner(QDialog& dialog, QWidget* owner);

    void BeforeShowEvent();
    void AfterShowEvent();

private:
    void WidenForCaption(QMargins framed);
    void TakeSizeAndPlace();

    QDialog& dialog_;
    QPointer<QWidget> owner_;
    // The owner's frame, read once per showing: each reading costs round trips to the server.
    QMargins owner_frame_;
};

}  // namespace trimorra::ui
