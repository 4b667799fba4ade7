#include "desktop/modal_dialog.h"

#include <QGuiApplication>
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

// Qt's connection, with a queue of the program's own for what the compositor says about GTK's
// protocol, which Qt would not know how to read.
struct GtkShell {
    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    wl_proxy* shell = nullptr;  // none where the compositor does not offer it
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

// Asked once: a compositor's protocols stay while the program runs.
const GtkShell& Shell() {
    static const GtkShell shell = [] {
        GtkShell found;
        found.display = static_cast<wl_display*>(
            QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
        if (found.display == nullptr) {
            return found;
        }
        found.queue = wl_display_create_queue(found.display);
        auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(found.display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), found.queue);
        wl_registry* registry = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        wl_registry_add_listener(registry, &kRegistryListener, &found.shell);
        wl_display_roundtrip_queue(found.display, found.queue);
        wl_registry_destroy(registry);
        return found;
    }();
    return shell;
}

// The dialog's object of GTK's protocol, as long as the dialog lives. The compositor allows one
// per surface: a surface already named is not named again.
class GtkSurface final : public QObject {
public:
    GtkSurface(QWidget& dialog, wl_proxy* surface, wl_proxy* gtk)
        : QObject(&dialog), surface_(surface), gtk_(gtk) {}
    ~GtkSurface() override { wl_proxy_destroy(gtk_); }
    GtkSurface(const GtkSurface&) = delete;
    GtkSurface& operator=(const GtkSurface&) = delete;

    [[nodiscard]] bool Names(const wl_proxy* surface) const { return surface == surface_; }

private:
    wl_proxy* surface_;
    wl_proxy* gtk_;
};

}  // namespace

void NameModalToCompositor(QWidget& dialog) {
    QWindow* window = dialog.windowHandle();
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        window == nullptr) {
        return;
    }
    const GtkShell& shell = Shell();
    auto* surface = static_cast<wl_proxy*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", window));
    if (shell.shell == nullptr || surface == nullptr) {
        return;
    }
    for (const auto* named : dialog.findChildren<GtkSurface*>(Qt::FindDirectChildrenOnly)) {
        if (named->Names(surface)) {
            return;
        }
    }
    // What the compositor said of earlier dialogs, read by no one.
    wl_display_dispatch_queue_pending(shell.display, shell.queue);
    auto* gtk =
        wl_proxy_marshal_constructor(shell.shell, kGetGtkSurface, &kGtkSurface, nullptr, surface);
    wl_proxy_marshal(gtk, kSetModal);
    wl_display_flush(shell.display);
    new GtkSurface(dialog, surface, gtk);
}

}  // namespace trimorra::ui
