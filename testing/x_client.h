#pragma once

#include <X11/Xlib.h>

#include <sys/types.h>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace trimorra::testing {

// One connection to the X server for the small programs of the tests and the bench that look
// at windows and drive them through Xlib alone: the properties they read, the tree they walk,
// the messages they send and the ping that tells whether a program has handled its events.
class XClient {
public:
    // Opens the display named by DISPLAY; when it cannot, says so on stderr as `program` and
    // exits with 2.
    explicit XClient(const char* program);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    Display* display() const { return display_; }
    Window Root() const { return root_; }

    // The atom of that name, asked of the server once per connection.
    Atom Intern(const char* name);

    // The property's 32-bit items, or nothing when the window has no such property of 32 bits.
    std::vector<long> ReadLongs(Window window, const char* property);
    // The property's bytes, or "" when the window has no such property of 8 bits.
    std::string ReadText(Window window, const char* property);
    // _NET_WM_NAME (UTF-8), or else WM_NAME.
    std::string Title(Window window);
    // _NET_WM_PID.
    std::optional<pid_t> Pid(Window window);

    // The window's place in the tree: its parent (None for the root) and its children from
    // the bottom of the stack to the top; nothing once the window is gone.
    struct TreeNode {
        Window parent;
        std::vector<Window> children;
    };
    std::optional<TreeNode> Node(Window window);
    // The children alone; none once the window is gone.
    std::vector<Window> Children(Window window);

    // Sends a client message about `window` with 32-bit items to `target`, and flushes it.
    void SendMessage(Window target, Window window, const char* type,
                     std::initializer_list<long> data, long mask = NoEventMask);

    // _NET_WM_PING, which a program answers from its event loop once it has handled every
    // event that reached it before: the answer comes back to the root window, to whoever
    // listens there (ListenForPingAnswers) and carries the ping's timestamp and tag.
    void ListenForPingAnswers();
    void SendPing(Window window, long timestamp, long tag);
    struct PingAnswer {
        long timestamp;
        long tag;
    };
    std::optional<PingAnswer> AsPingAnswer(const XEvent& event);

    // Flushes what is queued, then waits up to `timeoutMs` for the server to send something;
    // false when nothing came.
    bool WaitReadable(double timeoutMs);

private:
    Display* display_;
    Window root_;
    std::map<std::string, Atom, std::less<>> atoms_;
};

// Windows come and go while these programs look at them; a question about one that has just
// gone is answered with "nothing", not with the end of the program.
void IgnoreXErrors();

}  // namespace trimorra::testing
