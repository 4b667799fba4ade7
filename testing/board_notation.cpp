/*
 * Translates boards to and from the text that tests write by hand. ParseBoard checks and fills
 * cell by cell and leaves through Reject at the first slip; BoardText produces text that
 * ParseBoard reads back, and PrintTo puts it in quotes.
 */
#include "board_notation.h"

#include <ostream>
#include <stdexcept>

namespace trimorra::testing {
namespace {

constexpr std::size_t kTextLength = 11;  // three rows of three and two separators

// True at 3 and 7, the places after the first two rows.
bool IsSeparator(std::size_t position) {
    return position % 4 == 3;
}

[[noreturn]] void Reject(std::string_view text, const std::string& why) {
    throw std::invalid_argument("board text \"" + std::string(text) + "\": " + why);
}

}  // namespace

Board ParseBoard(std::string_view text) {
    if (text.size() != kTextLength) {
        Reject(text, "not three rows of three");
    }
    Board board;
    for (std::size_t position = 0; position < text.size(); ++position) {
        const char c = text[position];
        if (IsSeparator(position)) {
            if (c != '/') {
                Reject(text, "expected '/' at " + std::to_string(position));
            }
            continue;
        }
        // position / 4 is the number of separators already passed: position 5 gives 5 - 1 = 4,
        // which is b2.
        const Cell cell = kBoardOrder[position - position / 4];
        if (c != 'X' && c != 'O' && c != '*' && c != '.') {
            Reject(text, std::string("unknown cell '") + c + "'");
        }
        if (c == 'X' || c == '*') {
            board.ShowMark(cell, Mark::X);
        }
        if (c == 'O' || c == '*') {
            board.ShowMark(cell, Mark::O);
        }
    }
    return board;
}

std::string BoardText(const Board& board) {
    std::string text;
    for (const Cell cell : kBoardOrder) {
        // The index test keeps a slash from opening the text, since a1 also lies in column 0.
        if (Index(cell) > 0 && Column(cell) == 0) {
            text += '/';
        }
        const bool x = board.Shows(cell, Mark::X);
        const bool o = board.Shows(cell, Mark::O);
        text += x && o ? '*' : x ? 'X' : o ? 'O' : '.';
    }
    return text;
}

}  // namespace trimorra::testing

namespace trimorra {

void PrintTo(const Board& board, std::ostream* out) {
    *out << '"' << testing::BoardText(board) << '"';
}

}  // namespace trimorra
