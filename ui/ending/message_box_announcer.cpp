#include "ending/message_box_announcer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "desktop/drawn_frame.h"
#include "desktop/gtk_shell.h"
#include "desktop/taskbar.h"
#include "desktop/window_functions.h"
#include "desktop/window_place.h"

namespace trimorra::ui {

namespace {

// What a window manager draws in a title bar beside the caption, in title bars' heights: the
// icon and three buttons (minimise, maximise and close, as openbox draws them whatever a
// window asks for), and a margin at either end, as wide as a button.
constexpr int kTitleBarItems = 6;

// The width that shows the caption whole in the title bar beside the manager's icon and
// buttons. The manager's font and buttons are its own; the desktop's title font, as Qt has it,
// and the height of the title bar around `framed`, another window of the program, or the
// style's guess where it has none, come near. The box itself is not mapped yet when it is
// sized: it has no frame to read.
int CaptionWidth(const QWidget& box, const QWidget& framed) {
    const QMargins frame = KnownFrame(framed);
    const int titleBar = frame.top() > frame.bottom()
                             ? frame.top() - frame.bottom()
                             : box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    return title.horizontalAdvance(box.windowTitle()) + kTitleBarItems * titleBar;
}

// A message box whose client area opens centred on its owner's. Qt would centre the frame
// instead, guessing its size before the window manager has said it: 20 to 40 px too high.
//
// A manager that states no frame (weston) puts a window that names an owner where it likes,
// 160 to 490 px off, and honours the place of one that names none, but only the place it had
// when it was made: any change of size or place before it is mapped sends it to a corner.
// There the box names no owner, modal to the whole program it stays in front of the board
// all the same, and its native window is made only once its size and place are known.
class AnnouncementBox final : public QMessageBox {
public:
    AnnouncementBox(const QString& text, QWidget* owner)
        : QMessageBox(QMessageBox::NoIcon, QString::fromUtf8(MessageBoxAnnouncer::kTitle), text,
                      QMessageBox::Ok, ManagerStatesFrames() ? owner : nullptr),
          owner_(owner) {
        if (parentWidget() == nullptr && owner != nullptr) {
            TakeSizeAndPlace();
        }
    }

protected:
    // QMessageBox takes its final size, and QDialog its own guess of a place, in showEvent;
    // the window is mapped only after it, at the place set here.
    void showEvent(QShowEvent* event) override {
        WidenForCaption();
        QMessageBox::showEvent(event);
        // WM_TRANSIENT_FOR the board keeps the box off the taskbar under most window managers,
        // not under all: the box belongs to the board and says so. Asked here, where its
        // native window exists: a native window made earlier would make the board's children
        // native too.
        KeepOutOfTaskbar(*this);
        if (owner_ == nullptr) {
            return;
        }
        QRect client(QPoint(), size());
        client.moveCenter(owner_->geometry().center());
        // The box is not mapped yet, so it has no frame to read: the board's stands for it.
        setGeometry(KeptInside(client, KnownFrame(*owner_), owner_->screen()->availableGeometry()));
    }

    // Natively on Wayland the compositor places the box, at its first frame; GNOME's centres
    // it on the board once told it is the board's modal dialog, before that frame.
    void setVisible(bool visible) override {
        QMessageBox::setVisible(visible);
        if (visible && owner_ != nullptr) {
            NameModalToCompositor(*this);
        }
    }

private:
    // QMessageBox sizes itself to its layout whenever the layout changes, so the width is asked
    // of the row its buttons stand in, which spans the box: the button stays at its size and
    // side, the text where it is.
    void WidenForCaption() {
        auto* buttons = findChild<QDialogButtonBox*>();
        if (buttons == nullptr || layout() == nullptr) {
            return;
        }
        const QMargins margins = layout()->contentsMargins();
        const QWidget& framed = owner_ ? *owner_ : *this;
        buttons->setMinimumWidth(CaptionWidth(*this, framed) - margins.left() - margins.right());
    }

    // A showing that maps nothing sizes and places the box; the native window it made goes.
    void TakeSizeAndPlace() {
        setAttribute(Qt::WA_DontShowOnScreen, true);
        show();
        hide();
        setAttribute(Qt::WA_DontShowOnScreen, false);
        windowHandle()->destroy();
        winId();  // made again here, where it now stands
    }

    QPointer<QWidget> owner_;
};

}  // namespace

void MessageBoxAnnouncer::Announce(std::string_view text) {
    AnnouncementBox box(QString::fromUtf8(text), owner_);
    box.setObjectName(QStringLiteral("Announcement"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    OfferMoveAndCloseOnly(box);
    box.exec();
}

}  // namespace trimorra::ui
