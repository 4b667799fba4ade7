/*
 * Measures how long a press of each board button takes to bring up a drawn window. One opening is
 * a fixed cycle: move the pointer onto the button, wait for quiet, drop old drawings, click, wait
 * for the first drawing, print, close the window, move the pointer away and wait again. The quiet
 * periods keep the redrawing caused by one step from running into the next measurement.
 */
#include "window_run.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "board_places.h"
#include "click_run.h"
#include "monotonic.h"

namespace trimorra::bench {

namespace {

constexpr double kOpenTimeoutMs = 5000;
constexpr double kCloseTimeoutMs = 3000;
constexpr double kPointerQuietMs = 40;
constexpr double kAfterCloseQuietMs = 100;

struct Opened {
    Window window = None;
    std::optional<double> ms;
};

// The window of the process that the press maps, and the time to its first drawing.
Opened AwaitOpened(XWatch& watch, pid_t pid, Window board, double start) {
    Opened opened;
    // The deadline is absolute, so unrelated events do not extend it: with start at 1000 the wait
    // ends at 6000, however many arrive.
    while (auto seen = watch.Next(start + kOpenTimeoutMs)) {
        if (opened.window == None && MapsAnother(watch, *seen, pid, board)) {
            opened.window = seen->window;
        } else if (seen->kind == Seen::Kind::Damaged && seen->window == opened.window &&
                   opened.window != None) {
            opened.ms = seen->at - start;
            return opened;
        }
    }
    // On a timeout the window may be set while ms is empty: it was mapped but no drawing was seen.
    // The caller still has to close it.
    return opened;
}

void Close(XWatch& watch, pid_t pid, Window board, Window window) {
    watch.CloseWindow(window);
    AwaitUnmapped(watch, window, kCloseTimeoutMs, "the window did not close");
    AwaitQuiet(watch, pid, board, kAfterCloseQuietMs);
}

void OpenOnce(XWatch& watch, pid_t pid, Window board, const BoardButton& button, bool first) {
    watch.MovePointer(board, button.x, button.y);
    AwaitQuiet(watch, pid, board, kPointerQuietMs);
    watch.ForgetDamage();
    const double start = NowMs();
    watch.Click();
    const Opened opened = AwaitOpened(watch, pid, board, start);
    const char* when = first ? "first" : "again";
    if (opened.ms) {
        std::printf("open %s %s %.3f\n", button.name, when, *opened.ms);
    } else {
        std::printf("open %s %s timeout\n", button.name, when);
    }
    std::fflush(stdout);
    if (opened.window != None) {
        Close(watch, pid, board, opened.window);
    }
    watch.MovePointerAway();
    AwaitQuiet(watch, pid, board, kPointerQuietMs);
}

}  // namespace

void RunWindowOpenings(XWatch& watch, pid_t pid, Window window, int rounds) {
    for (const BoardButton& button : kButtons) {
        for (int round = 0; round < rounds; ++round) {
            OpenOnce(watch, pid, window, button, round == 0);
        }
    }
}

}  // namespace trimorra::bench
