#include "desktop/centred_on_owner.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "desktop/drawn_frame.h"
#include "desktop/gtk_shell.h"
#include "desktop/taskbar.h"
#include "desktop/window_place.h"

namespace trimorra::ui {

namespace {

// What a window manager draws in a title bar beside the caption, in title bars' heights: the
// icon and three buttons (minimise, maximise and close, as openbox draws them whatever a
// window asks for), and a margin at either end, as wide as a button.
constexpr int kTitleBarItems = 6;

// The width that shows the caption whole in the title bar beside the manager's icon and
// buttons. The manager's font and buttons are its own; the desktop's title font, as Qt has it,
// and the height of the title bar in `frame`, another window's of the program, or the style's
// guess where it has none, come near. The dialog itself is not mapped yet when it is sized:
// it has no frame to read.
int CaptionWidth(const QWidget& dialog, QMargins frame) {
    const int titleBar = frame.top() > frame.bottom()
                             ? frame.top() - frame.bottom()
                             : dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    return title.horizontalAdvance(dialog.windowTitle()) + kTitleBarItems * titleBar;
}

}  // namespace

QWidget* CentredOnOwner::Parent(QWidget* owner) {
    return ManagerStatesFrames() ? owner : nullptr;
}

CentredOnOwner::CentredOnOwner(QDialog& dialog, QWidget* owner) : dialog_(dialog), owner_(owner) {
    if (dialog_.parentWidget() == nullptr && owner != nullptr) {
        TakeSizeAndPlace();
    }
}

void CentredOnOwner::BeforeShowEvent() {
    owner_frame_ = owner_ ? KnownFrame(*owner_) : QMargins();
    WidenForCaption(owner_ ? owner_frame_ : KnownFrame(dialog_));
}

void CentredOnOwner::AfterShowEvent() {
    // WM_TRANSIENT_FOR the owner keeps the dialog off the taskbar under most window managers,
    // not under all: the dialog belongs to its owner and says so. Asked here, where its native
    // window exists: a native window made earlier would make the owner's children native too.
    KeepOutOfTaskbar(dialog_);
    if (owner_ == nullptr) {
        return;
    }
    // Natively on Wayland the compositor places the dialog; GNOME's centres it on its owner
    // once told it is the owner's modal dialog, which is told after its first frame.
    NameModalToCompositor(dialog_);
    QRect client(QPoint(), dialog_.size());
    client.moveCenter(owner_->geometry().center());
    // The dialog is not mapped yet, so it has no frame to read: the owner's stands for it.
    dialog_.setGeometry(KeptInside(client, owner_frame_, owner_->screen()->availableGeometry()));
}

// A dialog sizes itself to its layout whenever the layout changes, so the width is asked of the
// row its buttons stand in, which spans it: the buttons stay at their size and side, the text
// where it is.
void CentredOnOwner::WidenForCaption(QMargins framed) {
    auto* buttons = dialog_.findChild<QDialogButtonBox*>();
    if (buttons == nullptr || dialog_.layout() == nullptr) {
        return;
    }
    const QMargins margins = dialog_.layout()->contentsMargins();
    buttons->setMinimumWidth(CaptionWidth(dialog_, framed) - margins.left() - margins.right());
}

// A showing that maps nothing sizes and places the dialog; the native window it made goes.
void CentredOnOwner::TakeSizeAndPlace() {
    dialog_.setAttribute(Qt::WA_DontShowOnScreen, true);
    dialog_.show();
    dialog_.hide();
    dialog_.setAttribute(Qt::WA_DontShowOnScreen, false);
    dialog_.windowHandle()->destroy();
    dialog_.winId();  // made again here, where it now stands
}

}  // namespace trimorra::ui
