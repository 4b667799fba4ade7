// Costs of the computer's move, of one whole click, and of the exhaustive exploration.
// Run with --benchmark_repetitions=10 --benchmark_report_aggregates_only=true for medians.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "board.h"
#include "board_notation.h"
#include "default_generator.h"
#include "exploration.h"
#include "fakes.h"
#include "game.h"
#include "system_clock.h"

namespace trimorra {
namespace {

using testing::ParseBoard;
using testing::SilentAnnouncer;
using testing::SilentListener;

// A clock that moves on by one float step of a late hour on each read, so that every move
// gets a new seed without the cost of reading the system clock.
class SteppingClock final : public Clock {
public:
    float SecondsSinceMidnight() override {
        seconds_ += 1.0f / 128.0f;
        return seconds_;
    }

private:
    float seconds_ = 70000.0f;
};

// The real generator, counting its draws.
class CountingGenerator final : public Generator {
public:
    void Reseed(float seed) override { generator_.Reseed(seed); }
    float Next() override {
        ++draws_;
        return generator_.Next();
    }
    std::int64_t draws() const { return draws_; }

private:
    DefaultGenerator generator_;
    std::int64_t draws_ = 0;
};

// One computer move on the given board, put back before each move.
void PlayComputerMoveOn(benchmark::State& state, const Board start) {
    SilentAnnouncer announcer;
    SilentListener listener;
    SteppingClock clock;
    CountingGenerator generator;
    Game game(announcer, listener, clock, generator);
    for (auto _ : state) {
        game.StartFrom(start);
        game.computer().PlayComputerMove();
        benchmark::DoNotOptimize(game.board());
    }
    state.counters["draws/move"] = benchmark::Counter(static_cast<double>(generator.draws()) /
                                                      static_cast<double>(state.iterations()));
}

// The block of column 1, found at row 8 of the scan.
void BM_PlayComputerMove_ScanHit(benchmark::State& state) {
    PlayComputerMoveOn(state, ParseBoard("XO./.X./X.O"));
}
BENCHMARK(BM_PlayComputerMove_ScanHit);

void BM_PlayComputerMove_CornerReply(benchmark::State& state) {
    PlayComputerMoveOn(state, ParseBoard("X../.../..."));
}
BENCHMARK(BM_PlayComputerMove_CornerReply);

// Three candidates taken (a2, b1, b3): two draws in seven land on one and are drawn again.
void BM_PlayComputerMove_EdgeReplyWithRedraws(benchmark::State& state) {
    PlayComputerMoveOn(state, ParseBoard(".X./O.X/..."));
}
BENCHMARK(BM_PlayComputerMove_EdgeReplyWithRedraws);

void BM_SystemClock_Read(benchmark::State& state) {
    SystemClock clock;
    for (auto _ : state) {
        benchmark::DoNotOptimize(clock.SecondsSinceMidnight());
    }
}
BENCHMARK(BM_SystemClock_Read);

// The first click of a game through the whole turn sequence, with the real clock and
// generator: X on b2, both checks, the edge reply, the computer's checks.
void BM_CellClick_RealClockAndGenerator(benchmark::State& state) {
    SilentAnnouncer announcer;
    SilentListener listener;
    SystemClock clock;
    DefaultGenerator generator;
    Game game(announcer, listener, clock, generator);
    for (auto _ : state) {
        game.StartFrom(Board{});
        game.CellClick(Cell::b2);
        benchmark::DoNotOptimize(game.board());
    }
}
BENCHMARK(BM_CellClick_RealClockAndGenerator);

// Clicks going round the nine cells on one game, as they come: refused clicks, moves, wins
// and draws mixed.
void BM_CellClick_GameRoundTheCells(benchmark::State& state) {
    SilentAnnouncer announcer;
    SilentListener listener;
    SystemClock clock;
    DefaultGenerator generator;
    Game game(announcer, listener, clock, generator);
    std::size_t next = 0;
    for (auto _ : state) {
        game.CellClick(kBoardOrder[next]);
        next = (next + 4) % kCellCount;
        benchmark::DoNotOptimize(game.board());
    }
}
BENCHMARK(BM_CellClick_GameRoundTheCells);

void BM_Exploration(benchmark::State& state) {
    testing::ExplorationReport report;
    for (auto _ : state) {
        report = testing::ExploreReachableBoards();
        benchmark::DoNotOptimize(report);
    }
    state.counters["waiting_boards"] = static_cast<double>(report.waiting_boards);
    state.counters["transitions"] = static_cast<double>(report.transitions);
    state.counters["clicks"] = static_cast<double>(report.clicks);
    state.counters["faults"] = static_cast<double>(report.faults.size());
}
BENCHMARK(BM_Exploration)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trimorra

BENCHMARK_MAIN();
