#pragma once

#include <array>
#include <cstddef>

#include "cell.h"
#include "lines.h"
#include "random_draws.h"

namespace trimorra {

// The computer's fixed orders. Each table is in the order the computer tries its rows; the
// order is the behaviour, so rows must not be sorted or merged.

// One row of the win and block scans: the cell to take when the two others show the same mark.
struct ScanRow {
    Cell target;
    std::array<Cell, 2> others;
};

// Three targets for each line.
inline constexpr std::size_t kScanRowCount = 3 * kLineCount;

// Lines in the order row a, row b, column 1, row c, column 2, column 3, the two diagonals.
// Within a row or diagonal the targets are its third, first and middle cell; within a column
// its third, middle and first.
inline constexpr std::array<ScanRow, kScanRowCount> kScanTable = {{
    {Cell::a3, {Cell::a1, Cell::a2}},  // row a
    {Cell::a1, {Cell::a2, Cell::a3}}, {Cell::a2, {Cell::a1, Cell::a3}},
    {Cell::b3, {Cell::b1, Cell::b2}},  // row b
    {Cell::b1, {Cell::b2, Cell::b3}}, {Cell::b2, {Cell::b1, Cell::b3}},
    {Cell::c1, {Cell::a1, Cell::b1}},  // column 1
    {Cell::b1, {Cell::c1, Cell::a1}}, {Cell::a1, {Cell::b1, Cell::c1}},
    {Cell::c3, {Cell::c1, Cell::c2}},  // row c
    {Cell::c1, {Cell::c2, Cell::c3}}, {Cell::c2, {Cell::c1, Cell::c3}},
    {Cell::c2, {Cell::a2, Cell::b2}},  // column 2
    {Cell::b2, {Cell::c2, Cell::a2}}, {Cell::a2, {Cell::b2, Cell::c2}},
    {Cell::c3, {Cell::a3, Cell::b3}},  // column 3
    {Cell::b3, {Cell::c3, Cell::a3}}, {Cell::a3, {Cell::b3, Cell::c3}},
    {Cell::c3, {Cell::a1, Cell::b2}},  // diagonal a1-b2-c3
    {Cell::a1, {Cell::b2, Cell::c3}}, {Cell::b2, {Cell::a1, Cell::c3}},
    {Cell::c1, {Cell::a3, Cell::b2}},  // diagonal a3-b2-c1
    {Cell::a3, {Cell::b2, Cell::c1}}, {Cell::b2, {Cell::a3, Cell::c1}},
}};

// A corner and its three answers, indexed by RandomPick(3) - 1: the edge cell beside the
// corner in its row, the centre, the edge cell beside it in its column.
struct CornerReply {
    Cell corner;
    std::array<Cell, kCornerPickCount> picks;
};

inline constexpr std::size_t kCornerCount = 4;

inline constexpr std::array<CornerReply, kCornerCount> kCornerReplies = {{
    {Cell::a1, {Cell::a2, Cell::b2, Cell::b1}},
    {Cell::a3, {Cell::a2, Cell::b2, Cell::b3}},
    {Cell::c3, {Cell::c2, Cell::b2, Cell::b3}},
    {Cell::c1, {Cell::c2, Cell::b2, Cell::b1}},
}};

inline constexpr std::size_t kEdgeTriggerCount = 5;

// The X that sets off the edge reply, tried when no corner shows X.
inline constexpr std::array<Cell, kEdgeTriggerCount> kEdgeTriggers = {
    Cell::a2, Cell::b1, Cell::b3, Cell::c2, Cell::b2,
};

// The edge reply's answers, indexed by RandomPick(8) - 1, whatever the trigger. The centre is
// not among them.
inline constexpr std::array<Cell, kEdgePickCount> kEdgeCandidates = {
    Cell::a2, Cell::c1, Cell::c2, Cell::a3, Cell::c3, Cell::a1, Cell::b3, Cell::b1,
};

// PlaceFirstFree's order: middle row, bottom row, top row, each from left to right.
inline constexpr std::array<Cell, kCellCount> kFallbackOrder = {
    Cell::b1, Cell::b2, Cell::b3, Cell::c1, Cell::c2, Cell::c3, Cell::a1, Cell::a2, Cell::a3,
};

static_assert(kEdgeTriggerCount + kCornerCount == kCellCount,
              "corners and triggers between them test every cell for X");

}  // namespace trimorra
