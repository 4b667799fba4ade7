/*
 * Converts boards to and from an eleven-character text such as "XO./.X./..O", and lets GoogleTest
 * print boards in that form.
 */
#include "board_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trimorra {
namespace {

constexpr std::size_t kTextLength = 11;  // three rows of three and two separators

bool IsSeparator(std::size_t position) {
    return position % 4 == 3;
}

}  // namespace

Board ParseBoard(std::string_view text) {
    Board board;
    if (text.size() != kTextLength) {
        ADD_FAILURE() << "board text \"" << text << "\" is not three rows of three";
        // Without the right length the positions have no meaning, so the caller gets an empty
        // board along with the recorded failure.
        return board;
    }
    for (std::size_t position = 0; position < text.size(); ++position) {
        const char c = text[position];
        if (IsSeparator(position)) {
            if (c != '/') {
                // ADD_FAILURE does not stop the test, so parsing goes on and further slips in the
                // same text are reported too.
                ADD_FAILURE() << "board text \"" << text << "\": expected '/' at " << position;
            }
            continue;
        }
        // Subtracting the separators already passed gives the cell's index: position 4 becomes 3
        // (b1), position 10 becomes 8 (c3).
        const Cell cell = kBoardOrder[position - position / 4];
        if (c == 'X' || c == '*') {
            board.ShowMark(cell, Mark::X);
        }
        if (c == 'O' || c == '*') {
            board.ShowMark(cell, Mark::O);
        }
        if (c != 'X' && c != 'O' && c != '*' && c != '.') {
            ADD_FAILURE() << "board text \"" << text << "\": unknown cell '" << c << "'";
        }
    }
    return board;
}

std::string BoardText(const Board& board) {
    std::string text;
    for (const Cell cell : kBoardOrder) {
        if (Index(cell) > 0 && Index(cell) % 3 == 0) {
            text += '/';
        }
        const bool x = board.Shows(cell, Mark::X);
        const bool o = board.Shows(cell, Mark::O);
        text += x && o ? '*' : x ? 'X' : o ? 'O' : '.';
    }
    return text;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Board's own namespace.
void PrintTo(const Board& board, std::ostream* out) {
    *out << '"' << BoardText(board) << '"';
}

}  // namespace trimorra
