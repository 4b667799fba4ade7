#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>

class QWidget;

namespace trimorra::ui {

// Calls `changed` each time the window manager states the window's frame extents anew. A
// manager may finish a frame after it has shown the window, a border here, a title bar there,
// and it tells so only by that property; the toolkit has no event for it.
class FrameExtentsWatch final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // Owned by `owner`; watches `window`'s native window, whichever it has at the time; off
    // X11 never calls.
    FrameExtentsWatch(QObject& owner, const QWidget& window, std::function<void()> changed);
    ~FrameExtentsWatch() override;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    const QWidget& window_;
    std::function<void()> changed_;
    unsigned atom_ = 0;  // none until known
};

}  // namespace trimorra::ui
