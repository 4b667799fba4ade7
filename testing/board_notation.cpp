/*
 * Turns board text into boards for tests, and boards, turns and lines into text for their failure
 * messages. ParseBoard and BoardText both go through the cells in kBoardOrder, so text written by
 * one can be read back by the other. The PrintTo overloads at the end add quotes or braces around
 * the same text.
 */
#include "board_notation.h"

#include <array>
#include <ostream>
#include <stdexcept>

namespace trimorra::testing {
namespace {

constexpr std::size_t kTextLength = 11;  // three rows of three and two separators

bool IsSeparator(std::size_t position) {
    // True at positions 3 and 7, after the first and second group of three cells.
    return position % 4 == 3;
}

[[noreturn]] void Reject(std::string_view text, const std::string& why) {
    throw std::invalid_argument("board text \"" + std::string(text) + "\": " + why);
}

}  // namespace

Board ParseBoard(std::string_view text) {
    // Checked first, so that the loop below meets exactly nine cells and two separators.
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
        // Taking off the separators already passed gives the cell's index: position 5 becomes 5 -
        // 1 = 4, position 10 becomes 10 - 2 = 8.
        const Cell cell = kBoardOrder[position - position / 4];
        if (c != 'X' && c != 'O' && c != '*' && c != '.') {
            Reject(text, std::string("unknown cell '") + c + "'");
        }
        // A '*' passes this test and the next, and so shows both marks.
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
        // The first cell also has column 0; testing the index keeps the text from starting with
        // '/'.
        if (Index(cell) > 0 && Column(cell) == 0) {
            text += '/';
        }
        const bool x = board.Shows(cell, Mark::X);
        const bool o = board.Shows(cell, Mark::O);
        text += x && o ? '*' : x ? 'X' : o ? 'O' : '.';
    }
    return text;
}

std::string TurnText(const Turn& turn) {
    // Both arrays are indexed by enum value, so their order must follow Play and Outcome.
    constexpr std::array<std::string_view, 3> kPlays = {"move", "pass", "refused"};
    constexpr std::array<std::string_view, 3> kOutcomes = {"player wins", "computer wins", "draw"};
    std::string text = std::string(Name(turn.cell)) + " " +
                       std::string(kPlays[static_cast<std::size_t>(turn.play)]);
    if (turn.answer) {
        text += ", O " + std::string(Name(*turn.answer));
    }
    if (turn.ending) {
        text += ", " + std::string(kOutcomes[static_cast<std::size_t>(turn.ending->outcome)]);
        if (turn.ending->line) {
            for (const Cell cell : turn.ending->line->cells) {
                text += " " + std::string(Name(cell));
            }
        }
    }
    return text;
}

}  // namespace trimorra::testing

namespace trimorra {

void PrintTo(const Board& board, std::ostream* out) {
    *out << '"' << testing::BoardText(board) << '"';
}

void PrintTo(const Turn& turn, std::ostream* out) {
    *out << '{' << testing::TurnText(turn) << '}';
}

void PrintTo(const BoardLine& line, std::ostream* out) {
    *out << Name(line.cells[0]) << ' ' << Name(line.cells[1]) << ' ' << Name(line.cells[2]);
}

}  // namespace trimorra
