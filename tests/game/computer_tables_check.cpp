#include "computer_tables.h"

#include <algorithm>

namespace trimorra {
namespace {

// The tables are checked against the line table and the rules they were written from, at
// compile time: a typo in a row stops the build.

constexpr bool HasCells(const BoardLine& line, Cell a, Cell b) {
    const auto has = [&](Cell c) { return std::find(line.cells.begin(), line.cells.end(), c); };
    return a != b && has(a) != line.cells.end() && has(b) != line.cells.end();
}

// The scan visits the lines in the order row a, row b, column 1, row c, column 2, column 3,
// the diagonals; rows and diagonals target their third, first and middle cell, columns their
// third, middle and first.
constexpr std::array<std::size_t, kLineCount> kScanLineOrder = {0, 1, 3, 2, 4, 5, 6, 7};

constexpr bool ScanTableFollowsItsRule() {
    for (std::size_t group = 0; group < kLineCount; ++group) {
        const BoardLine& line = kLineTable[kScanLineOrder[group]];
        const bool column = kScanLineOrder[group] >= 3 && kScanLineOrder[group] <= 5;
        const std::array<std::size_t, 3> targets =
            column ? std::array<std::size_t, 3>{2, 1, 0} : std::array<std::size_t, 3>{2, 0, 1};
        for (std::size_t i = 0; i < 3; ++i) {
            const ScanRow& row = kScanTable[3 * group + i];
            if (row.target != line.cells[targets[i]] ||
                !HasCells(line, row.others[0], row.others[1]) || row.others[0] == row.target ||
                row.others[1] == row.target) {
                return false;
            }
        }
    }
    return true;
}
static_assert(ScanTableFollowsItsRule());

// Pick 1 beside the corner in its row, pick 2 the centre, pick 3 beside it in its column;
// corners in the order a1, a3, c3, c1.
constexpr bool CornerRepliesFollowTheirRule() {
    constexpr std::array<Cell, kCornerCount> order = {Cell::a1, Cell::a3, Cell::c3, Cell::c1};
    for (std::size_t i = 0; i < kCornerCount; ++i) {
        const CornerReply& reply = kCornerReplies[i];
        const Cell corner = reply.corner;
        if (corner != order[i] || reply.picks[1] != Cell::b2 ||
            Row(reply.picks[0]) != Row(corner) || Column(reply.picks[0]) != 1 ||
            Column(reply.picks[2]) != Column(corner) || Row(reply.picks[2]) != 1) {
            return false;
        }
    }
    return true;
}
static_assert(CornerRepliesFollowTheirRule());

template <std::size_t N>
constexpr bool AllDifferent(const std::array<Cell, N>& cells) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (cells[i] == cells[j]) {
                return false;
            }
        }
    }
    return true;
}

static_assert(AllDifferent(kEdgeCandidates));
static_assert(std::find(kEdgeCandidates.begin(), kEdgeCandidates.end(), Cell::b2) ==
                  kEdgeCandidates.end(),
              "the centre is no candidate");
static_assert(AllDifferent(kFallbackOrder));
static_assert(AllDifferent(kEdgeTriggers));

constexpr bool TriggersAreTheCellsThatAreNoCorner() {
    for (const Cell trigger : kEdgeTriggers) {
        for (const CornerReply& reply : kCornerReplies) {
            if (reply.corner == trigger) {
                return false;
            }
        }
    }
    return true;
}
static_assert(TriggersAreTheCellsThatAreNoCorner());

// Middle row, bottom row, top row, each left to right.
constexpr bool FallbackGoesRowByRowFromTheMiddle() {
    constexpr std::array<std::size_t, 3> rows = {1, 2, 0};
    for (std::size_t i = 0; i < kCellCount; ++i) {
        const Cell cell = kFallbackOrder[i];
        if (Row(cell) != rows[i / 3] || Column(cell) != i % 3) {
            return false;
        }
    }
    return true;
}
static_assert(FallbackGoesRowByRowFromTheMiddle());

}  // namespace
}  // namespace trimorra
