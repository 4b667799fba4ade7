#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trimorra {

// A cell of the board: row letter a (top) to c (bottom), column digit 1 (left) to 3 (right).
// The enumerators stand in board order, the reading order of the grid.
enum class Cell : std::uint8_t { a1, a2, a3, b1, b2, b3, c1, c2, c3 };

inline constexpr std::size_t kCellCount = 9;

// X is the player's mark, O the computer's.
enum class Mark : std::uint8_t { X, O };

constexpr std::size_t Index(Cell cell) {
    return static_cast<std::size_t>(cell);
}

// The cell's row (0 for a, 2 for c) and column (0 for 1, 2 for 3).
constexpr std::size_t Row(Cell cell) {
    return Index(cell) / 3;
}
constexpr std::size_t Column(Cell cell) {
    return Index(cell) % 3;
}

inline constexpr std::array<Cell, kCellCount> kBoardOrder = {
    Cell::a1, Cell::a2, Cell::a3, Cell::b1, Cell::b2, Cell::b3, Cell::c1, Cell::c2, Cell::c3,
};

inline constexpr std::array<std::string_view, kCellCount> kCellNames = {
    "a1", "a2", "a3", "b1", "b2", "b3", "c1", "c2", "c3",
};

constexpr std::string_view Name(Cell cell) {
    return kCellNames[Index(cell)];
}

}  // namespace trimorra
