// Times a window of the game from the outside, through the X server's own events.
//
//   damage_wait wm-ready
//       waits until a window manager runs on the display.
//   damage_wait run [--title TITLE] [--settle MS] [--clicks N] [--windows N] -- COMMAND...
//       starts COMMAND and prints, one "key value" per line:
//         mapped_ms, painted_ms  from just before the fork to the window's map and to the
//                                first drawing into it (its first painted frame);
//         settled_ms             to the last drawing before MS of quiet (default 300);
//         rss_kib, rss_anon_kib  VmRSS and RssAnon of the process once settled;
//         click CELL MS [ended [BOX_MS]]
//                                for each of N clicks (default 0) on an empty cell, the time
//                                from the button press to the window's next drawing, and
//                                to the first drawing of the message box it opened;
//         open BUTTON first|again MS
//                                for N presses (default 0) of the information and of the
//                                help button, the time to the first drawing of the window
//                                each shows, which is then closed by its close box;
//         after_rss_kib, after_rss_anon_kib
//                                the same once all that is done and drawn;
//         stall_ms               the longest wait of a ping after the first frame, the
//                                handling of the helper's own input aside.
//       The window is the first top-level mapped with the child's _NET_WM_PID (and the
//       title, when given). The process is then sent SIGTERM.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "click_run.h"
#include "monotonic.h"
#include "process_probe.h"
#include "stall_probe.h"
#include "window_run.h"
#include "x_watch.h"

namespace trimorra::bench {

namespace {

constexpr double kStartTimeoutMs = 30000;
constexpr double kWmTimeoutMs = 10000;

struct Options {
    std::string title;
    double settleMs = 300;
    int clicks = 0;
    int windows = 0;
    std::vector<char*> command;  // null-terminated
};

[[noreturn]] void Usage() {
    std::fputs(
        "usage: damage_wait wm-ready\n"
        "       damage_wait run [--title TITLE] [--settle MS] [--clicks N] [--windows N]\n"
        "                       -- COMMAND [ARGS...]\n",
        stderr);
    std::exit(2);
}

Options ParseRun(int argc, char* argv[]) {
    Options options;
    int i = 2;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc) {
            Usage();
        }
        const std::string flag = argv[i];
        if (flag == "--title") {
            options.title = argv[i + 1];
        } else if (flag == "--settle") {
            options.settleMs = std::atof(argv[i + 1]);
        } else if (flag == "--clicks") {
            options.clicks = std::atoi(argv[i + 1]);
        } else if (flag == "--windows") {
            options.windows = std::atoi(argv[i + 1]);
        } else {
            Usage();
        }
    }
    for (++i; i < argc; ++i) {
        options.command.push_back(argv[i]);
    }
    if (options.command.empty()) {
        Usage();
    }
    options.command.push_back(nullptr);
    return options;
}

[[noreturn]] void GiveUp(pid_t pid, const char* what) {
    std::fprintf(stderr, "damage_wait: %s\n", what);
    Stop(pid);
    std::exit(3);
}

bool IsTheWindow(XWatch& watch, pid_t pid, Window window, const std::string& title) {
    return watch.Client().Pid(window) == pid &&
           (title.empty() || watch.Client().Title(window) == title);
}

// Starts the command; returns its window once the first drawing into it has arrived.
Window StartAndAwaitFirstFrame(XWatch& watch, const Options& options, double start, pid_t& pid) {
    pid = Spawn(options.command.data());
    Window window = None;
    while (auto seen = watch.Next(start + kStartTimeoutMs)) {
        if (seen->kind == Seen::Kind::Mapped && window == None &&
            IsTheWindow(watch, pid, seen->window, options.title)) {
            window = seen->window;
            std::printf("mapped_ms %.3f\n", seen->at - start);
        } else if (seen->kind == Seen::Kind::Damaged && window != None && seen->window == window) {
            std::printf("painted_ms %.3f\n", seen->at - start);
            return window;
        }
    }
    GiveUp(pid, window == None ? "no window appeared" : "the window was never painted");
}

int Run(const Options& options) {
    XWatch watch;
    watch.MovePointerAway();
    pid_t pid = 0;
    const double start = NowMs();
    const Window window = StartAndAwaitFirstFrame(watch, options, start, pid);
    StallProbe probe(window);
    watch.SetProbe(&probe);
    const double settled = AwaitQuiet(watch, pid, window, options.settleMs).lastDrawing;
    std::printf("settled_ms %.3f\n", settled - start);
    const Memory memory = ReadMemory(pid);
    std::printf("rss_kib %ld\nrss_anon_kib %ld\n", memory.rssKib, memory.rssAnonKib);
    std::fflush(stdout);
    RunClicks(watch, pid, window, options.clicks);
    RunWindowOpenings(watch, pid, window, options.windows);
    AwaitQuiet(watch, pid, window, options.settleMs);
    const Memory after = ReadMemory(pid);
    std::printf("after_rss_kib %ld\nafter_rss_anon_kib %ld\n", after.rssKib, after.rssAnonKib);
    std::printf("stall_ms %.3f\n", probe.LongestMs());
    watch.SetProbe(nullptr);
    Stop(pid);
    return 0;
}

}  // namespace

}  // namespace trimorra::bench

int main(int argc, char* argv[]) {
    using namespace trimorra::bench;
    // The stall probe talks to the server from a thread of its own, on its own connection.
    XInitThreads();
    if (argc >= 2 && std::strcmp(argv[1], "wm-ready") == 0) {
        XWatch watch;
        const bool ready = watch.WaitForWindowManager(NowMs() + kWmTimeoutMs);
        if (!ready) {
            std::fputs("damage_wait: no window manager came up\n", stderr);
        }
        return ready ? 0 : 3;
    }
    if (argc >= 2 && std::strcmp(argv[1], "run") == 0) {
        return Run(ParseRun(argc, argv));
    }
    Usage();
}
