#include "click_run.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "board_places.h"
#include "monotonic.h"

namespace trimorra::bench {

namespace {

constexpr double kAnswerTimeoutMs = 3000;
constexpr double kBoxTimeoutMs = 3000;
// Long enough for a message box to be mapped and painted after the click that opens it.
constexpr double kAfterClickQuietMs = 150;
constexpr double kPointerQuietMs = 40;

using Snapshot = std::array<Image, kClickOrder.size()>;

Image GrabCell(XWatch& watch, Window window, const BoardCell& cell) {
    return watch.Grab(window, cell.left, cell.top, cell.width, cell.height);
}

Snapshot GrabBoard(XWatch& watch, Window window) {
    Snapshot snapshot;
    for (std::size_t i = 0; i < kClickOrder.size(); ++i) {
        snapshot[i] = GrabCell(watch, window, kClickOrder[i]);
    }
    return snapshot;
}

// The first cell in click order that still looks as it did on the empty board.
std::optional<std::size_t> FirstEmptyCell(XWatch& watch, Window window, const Snapshot& empty) {
    for (std::size_t i = 0; i < kClickOrder.size(); ++i) {
        Image now = GrabCell(watch, window, kClickOrder[i]);
        if (now && empty[i] && XWatch::SamePixels(*now, *empty[i])) {
            return i;
        }
    }
    return std::nullopt;
}

// What a click brought about: the time from `start` to the first drawing into the window,
// and, when the click opened a message box, that box and the time to its first drawing.
struct Answer {
    std::optional<double> ms;
    Window box = None;
    std::optional<double> boxMs;
};

// Watches until the window has drawn something and, should a box of the process have been
// mapped, the box too; a click that ends a game may draw the board first or the box first.
Answer AwaitAnswer(XWatch& watch, pid_t pid, Window window, double start) {
    Answer answer;
    double deadline = start + kAnswerTimeoutMs;
    while (auto seen = watch.Next(deadline)) {
        if (answer.box == None && MapsAnother(watch, *seen, pid, window)) {
            answer.box = seen->window;
        } else if (seen->kind == Seen::Kind::Damaged && seen->window == window && !answer.ms) {
            answer.ms = seen->at - start;
            // A box is mapped soon after the board's drawing, if at all.
            deadline = std::min(deadline, seen->at + kAfterClickQuietMs);
        } else if (seen->kind == Seen::Kind::Damaged && seen->window == answer.box &&
                   answer.box != None && !answer.boxMs) {
            answer.boxMs = seen->at - start;
        }
        if (answer.ms && answer.boxMs) {
            return answer;
        }
    }
    return answer;
}

void AnswerBox(XWatch& watch, pid_t pid, Window window, Window box) {
    watch.PressReturn(box);
    AwaitUnmapped(watch, box, kBoxTimeoutMs, "the message box did not close on Return");
    AwaitQuiet(watch, pid, window, kAfterClickQuietMs);
}

}  // namespace

bool MapsAnother(XWatch& watch, const Seen& seen, pid_t pid, Window window) {
    return seen.kind == Seen::Kind::Mapped && seen.window != window &&
           watch.Client().Pid(seen.window) == pid;
}

void AwaitUnmapped(XWatch& watch, Window window, double timeoutMs, const char* failure) {
    const double deadline = NowMs() + timeoutMs;
    for (;;) {
        auto seen = watch.Next(deadline);
        if (!seen) {
            std::fprintf(stderr, "damage_wait: %s\n", failure);
            std::exit(3);
        }
        if (seen->kind == Seen::Kind::Unmapped && seen->window == window) {
            return;
        }
    }
}

Quiet AwaitQuiet(XWatch& watch, pid_t pid, Window window, double quietMs) {
    watch.ActionAnswered();
    Quiet quiet{NowMs(), None};
    double deadline = quiet.lastDrawing + quietMs;
    while (auto seen = watch.Next(deadline)) {
        if (seen->kind == Seen::Kind::Damaged && seen->window == window) {
            quiet.lastDrawing = seen->at;
            deadline = seen->at + quietMs;
        } else if (quiet.opened == None && MapsAnother(watch, *seen, pid, window)) {
            quiet.opened = seen->window;
            deadline = seen->at + quietMs;
        }
    }
    return quiet;
}

void RunClicks(XWatch& watch, pid_t pid, Window window, int clicks) {
    watch.MovePointerAway();
    AwaitQuiet(watch, pid, window, kPointerQuietMs);
    const Snapshot empty = GrabBoard(watch, window);
    for (int n = 0; n < clicks; ++n) {
        const std::optional<std::size_t> target = FirstEmptyCell(watch, window, empty);
        if (!target) {
            std::puts("note no empty cell left");
            return;
        }
        const BoardCell& cell = kClickOrder[*target];
        watch.MovePointer(window, cell.aimX, cell.aimY);
        AwaitQuiet(watch, pid, window, kPointerQuietMs);
        watch.ForgetDamage();
        const double start = NowMs();
        watch.Click();
        const Answer answer = AwaitAnswer(watch, pid, window, start);
        const Window opened = AwaitQuiet(watch, pid, window, kAfterClickQuietMs).opened;
        const Window box = answer.box != None ? answer.box : opened;
        if (!answer.ms) {
            std::printf("click %s timeout\n", cell.name);
        } else if (answer.boxMs) {
            std::printf("click %s %.3f ended %.3f\n", cell.name, *answer.ms, *answer.boxMs);
        } else {
            std::printf("click %s %.3f%s\n", cell.name, *answer.ms, box != None ? " ended" : "");
        }
        std::fflush(stdout);
        if (box != None) {
            AnswerBox(watch, pid, window, box);
        }
        watch.MovePointerAway();
        AwaitQuiet(watch, pid, window, kPointerQuietMs);
    }
}

}  // namespace trimorra::bench
