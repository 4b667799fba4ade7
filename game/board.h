#pragma once

#include <cstddef>
#include <cstdint>

#include "cell.h"
#include "lines.h"

namespace trimorra {

// The whole state of a game: for each cell, whether X is shown and whether O is shown.
// The two marks are independent nine-bit sets; nothing here keeps them apart, that is the
// callers' business.
class Board {
public:
    constexpr bool Shows(Cell cell, Mark mark) const { return (Set(mark) & Bit(cell)) != 0; }
    constexpr bool IsFree(Cell cell) const { return ((x_ | o_) & Bit(cell)) == 0; }
    constexpr bool IsFull() const { return (x_ | o_) == kAllCells; }
    constexpr bool LineComplete(const BoardLine& line, Mark mark) const {
        return Shows(line.cells[0], mark) && Shows(line.cells[1], mark) &&
               Shows(line.cells[2], mark);
    }

    constexpr void ShowMark(Cell cell, Mark mark) { SetRef(mark) |= Bit(cell); }
    constexpr void ClearBoard() { x_ = o_ = 0; }

    constexpr bool operator==(const Board&) const = default;

    // The whole board as kBitsCount bits: the X flags in board order, then the O flags. Every
    // value below 1 << kBitsCount is a board, also one that play never produces.
    static constexpr std::size_t kBitsCount = 2 * kCellCount;
    constexpr std::uint32_t Bits() const {
        return static_cast<std::uint32_t>(x_) | static_cast<std::uint32_t>(o_) << kCellCount;
    }
    static constexpr Board FromBits(std::uint32_t bits) {
        Board board;
        board.x_ = static_cast<std::uint16_t>(bits & kAllCells);
        board.o_ = static_cast<std::uint16_t>(bits >> kCellCount & kAllCells);
        return board;
    }

private:
    static constexpr std::uint16_t kAllCells = (1u << kCellCount) - 1;

    static constexpr std::uint16_t Bit(Cell cell) {
        return static_cast<std::uint16_t>(1u << Index(cell));
    }
    constexpr std::uint16_t Set(Mark mark) const { return mark == Mark::X ? x_ : o_; }
    constexpr std::uint16_t& SetRef(Mark mark) { return mark == Mark::X ? x_ : o_; }

    std::uint16_t x_ = 0;
    std::uint16_t o_ = 0;
};

}  // namespace trimorra
