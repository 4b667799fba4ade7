#include "desktop/gtk_shell.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWindow>
#include <cstdint>
#include <cstring>

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

namespace trimorra::ui {

namespace {

// GTK's shell protocol at its first version: every request and event in its order, which
// numbers them on the wire, though the program sends only two requests. libwayland takes these
// tables without const.
extern const wl_interface kGtkSurface;
const wl_interface* kNoTypes[6] = {};
const wl_interface* kGetSurfaceTypes[] = {&kGtkSurface, &wl_surface_interface};
const wl_interface* kBellTypes[] = {&kGtkSurface};
const wl_message kShellRequests[] = {{"get_gtk_surface", "no", kGetSurfaceTypes},
                                     {"set_startup_id", "?s", kNoTypes},
                                     {"system_bell", "?o", kBellTypes}};
const wl_message kShellEvents[] = {{"capabilities", "u", kNoTypes}};
const wl_interface kGtkShell = {"gtk_shell1", 1, 3, kShellRequests, 1, kShellEvents};
const wl_message kSurfaceRequests[] = {{"set_dbus_properties", "?s?s?s?s?s?s", kNoTypes},
                                       {"set_modal", "", kNoTypes},
                                       {"unset_modal", "", kNoTypes},
                                       {"present", "u", kNoTypes}};
const wl_message kSurfaceEvents[] = {{"configure", "a", kNoTypes}};
const wl_interface kGtkSurface = {"gtk_surface1", 1, 4, kSurfaceRequests, 1, kSurfaceEvents};
constexpr std::uint32_t kGetGtkSurface = 0;
constexpr std::uint32_t kSetModal = 1;
constexpr std::uint32_t kPresent = 3;

// Qt's connection, with a queue of the program's own for what the compositor says about GTK's
// protocol, which Qt would not know how to read; taken up, and otherwise left unread, at each
// request.
struct GtkShell {
    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    wl_registry* registry = nullptr;
    wl_proxy* shell = nullptr;  // none where the compositor does not offer it, or not yet known
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t /*version*/) {
    if (std::strcmp(interface, kGtkShell.name) == 0) {
        *static_cast<wl_proxy**>(data) =
            static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kGtkShell, 1));
    }
}

void OnGlobalRemove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

// The compositor's list of protocols is asked once, when the program first shows a window, and
// never waited for: Qt reads the connection in a thread of its own and hands the main thread
// what it read, so a wait there would wait for itself. The answer, read with Qt's, is taken up
// at the next request, long before a window that needs it is shown again or a box is.
void Ask(GtkShell& shell) {
    shell.display = static_cast<wl_display*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
    if (shell.display == nullptr) {
        return;
    }
    shell.queue = wl_display_create_queue(shell.display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(shell.display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), shell.queue);
    shell.registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    wl_registry_add_listener(shell.registry, &kRegistryListener, &shell.shell);
    wl_display_flush(shell.display);
}

GtkShell& Shell() {
    static GtkShell shell;
    static const bool asked = (Ask(shell), true);
    static_cast<void>(asked);
    if (shell.queue != nullptr) {
        wl_display_dispatch_queue_pending(shell.display, shell.queue);
    }
    return shell;
}

// The window's object of GTK's protocol for its current surface, as long as the window lives.
// The compositor allows one per surface; Qt makes a new surface at each showing.
class GtkSurface final : public QObject {
public:
    static constexpr char kName[] = "GtkSurface";

    GtkSurface(QWidget& window, wl_proxy* surface, wl_proxy* gtk)
        : QObject(&window), surface_(surface), gtk_(gtk) {
        setObjectName(QString::fromLatin1(kName));
    }
    ~GtkSurface() override { wl_proxy_destroy(gtk_); }
    GtkSurface(const GtkSurface&) = delete;
    GtkSurface& operator=(const GtkSurface&) = delete;

    [[nodiscard]] bool Names(const wl_proxy* surface) const { return surface == surface_; }
    [[nodiscard]] wl_proxy* Proxy() const { return gtk_; }

private:
    wl_proxy* surface_;
    wl_proxy* gtk_;
};

// The object for the window's shown surface, made if need be; none off Wayland, where the
// compositor does not speak the protocol, or before the window is shown.
wl_proxy* GtkSurfaceOf(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        handle == nullptr) {
        return nullptr;
    }
    const GtkShell& shell = Shell();
    auto* surface = static_cast<wl_proxy*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", handle));
    if (shell.shell == nullptr || surface == nullptr) {
        return nullptr;
    }
    // Found by name: without a meta-object of its own, a search by type would take any child.
    for (auto* child : window.findChildren<QObject*>(QString::fromLatin1(GtkSurface::kName),
                                                     Qt::FindDirectChildrenOnly)) {
        auto* known = static_cast<GtkSurface*>(child);
        if (known->Names(surface)) {
            return known->Proxy();
        }
        delete known;  // an earlier showing's, whose surface is gone
    }
    auto* gtk =
        wl_proxy_marshal_constructor(shell.shell, kGetGtkSurface, &kGtkSurface, nullptr, surface);
    return (new GtkSurface(window, surface, gtk))->Proxy();
}

template <typename... Arguments>
void Send(wl_proxy* gtk, std::uint32_t request, Arguments... arguments) {
    wl_proxy_marshal(gtk, request, arguments...);
    wl_display_flush(Shell().display);
}

void SendModal(QWidget& dialog) {
    if (wl_proxy* gtk = GtkSurfaceOf(dialog)) {
        Send(gtk, kSetModal);
    }
}

// Told once the compositor has the window's first frame, with the parent that frame brings:
// GNOME's takes a window's type anew from its parent then, and a modal dialog told earlier
// would be a plain dialog again, placed by the compositor's first-fit rule. Told after it, the
// compositor moves the box to its parent's centre. Qt draws and sends the first frame as it
// handles the window's first exposure.
class ModalAfterFirstFrame final : public QObject {
public:
    explicit ModalAfterFirstFrame(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                &dialog_, [dialog = &dialog_] { SendModal(*dialog); }, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& dialog_;
};

}  // namespace

void NameModalToCompositor(QWidget& dialog) {
    QWindow* handle = dialog.windowHandle();
    if (handle == nullptr ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    if (handle->isExposed()) {
        SendModal(dialog);
    } else {
        handle->installEventFilter(new ModalAfterFirstFrame(dialog));
    }
}

void PresentToCompositor(QWidget& window) {
    if (wl_proxy* gtk = GtkSurfaceOf(window)) {
        // Without the time of the player's request, which an assistive technology's action does
        // not carry: the compositor takes the request as made now.
        Send(gtk, kPresent, std::uint32_t{0});
    }
}

}  // namespace trimorra::ui
