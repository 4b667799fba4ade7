/*
 * Walks breadth first over the boards a game can leave waiting for a click, playing real clicks on
 * one Game and judging each by what the fakes recorded. Run takes boards from the frontier,
 * ExploreCell replays a click once for each sequence of draws, and the fault functions compare the
 * board before with the board after, the announcement and the turn told. A board not met before
 * joins the frontier, so the walk ends when no new one turns up. The checks read state left by the
 * latest click and must run before the script advances or the recorders are cleared.
 */
#include "exploration.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "draw_script.h"
#include "fakes.h"
#include "game.h"

namespace trimorra::testing {
namespace {

constexpr std::size_t kMaxFaults = 100;
// A run whose board has a free candidate ends within one cycle after the branching draws.
constexpr std::size_t kMaxDraws = DrawScript::kBranchingDraws + DrawScript::kValueCount;

bool AnyLine(const Board& board, Mark mark) {
    return std::any_of(kLineTable.begin(), kLineTable.end(),
                       [&](const BoardLine& line) { return board.LineComplete(line, mark); });
}

// True when after is base with one more O, on a cell that is free on base.
bool AddsOneO(const Board& base, const Board& after) {
    // Each free cell gets a trial O and the whole board is compared, so a lost mark, an extra X or
    // a second O matches no trial and the count stays 0.
    const auto added = std::count_if(kBoardOrder.begin(), kBoardOrder.end(), [&](Cell cell) {
        Board with_o = base;
        with_o.ShowMark(cell, Mark::O);
        return base.IsFree(cell) && with_o == after;
    });
    return added == 1;
}

// Like the other fault functions, returns an empty text when nothing is wrong, which is what
// ExploreCell tests for.
std::string_view WaitingBoardFault(const Board& board) {
    for (const Cell cell : kBoardOrder) {
        if (board.Shows(cell, Mark::X) && board.Shows(cell, Mark::O)) {
            return "a waiting board shows both marks on a cell";
        }
    }
    if (AnyLine(board, Mark::X) || AnyLine(board, Mark::O)) {
        return "a waiting board shows a complete line";
    }
    if (board.IsFull()) {
        return "a waiting board is full";
    }
    return {};
}

// A game played with the draw script and a recording announcer, and the breadth-first walk
// over the boards it leads to.
class Explorer {
public:
    Explorer() {
        // Both recorders copy the watched board at each call; without this they would record empty
        // boards.
        recorder_.Watch(game_.board());
        listener_.Watch(game_.board(), recorder_);
    }
    ExplorationReport Run();

private:
    void ExploreCell(const Board& before, Cell cell);
    std::string_view ClickFault(const Board& before, Cell cell) const;
    std::string_view AnnouncementFault(const Board& after_x) const;
    std::string_view TurnFault(const Board& before, Cell cell) const;
    void Record(const Board& before, Cell cell, std::string_view what);

    // The board after the click, and the first announcement it made.
    const Board& after() const { return game_.board(); }
    // Needs at least one announcement, as front() on an empty vector is undefined; callers look at
    // announcements() first.
    const RecordingAnnouncer::Announcement& announced() const {
        return recorder_.announcements().front();
    }
    std::size_t announcements() const { return recorder_.announcements().size(); }

    // The game is constructed from the four members declared before it, and members are
    // initialised in declaration order, so it must stay below them.
    ScriptedClock clock_;
    DrawScript script_;
    RecordingAnnouncer recorder_;
    RecordingListener listener_;
    Game game_{recorder_, listener_, clock_, script_};

    // One flag for each value that Bits() can take, so a board's bits serve directly as the index.
    std::vector<bool> seen_ = std::vector<bool>(std::size_t{1} << Board::kBitsCount);
    std::vector<Board> frontier_;
    ExplorationReport report_;
};

ExplorationReport Explorer::Run() {
    const Board empty;
    seen_[empty.Bits()] = true;
    frontier_.push_back(empty);
    // Goes by index because ExploreCell appends to the vector during the loop. The board is copied
    // for the same reason: growth may move the elements and leave a reference dangling.
    for (std::size_t next = 0; next < frontier_.size(); ++next) {
        const Board before = frontier_[next];
        for (const Cell cell : kBoardOrder) {
            ExploreCell(before, cell);
        }
    }
    // Boards are never taken off the frontier and each enters once, so its size is the count of
    // distinct boards.
    report_.waiting_boards = frontier_.size();
    return std::move(report_);
}

void Explorer::ExploreCell(const Board& before, Cell cell) {
    // Different draws can lead to the same board; each is kept once, so that transitions counts
    // distinct steps and not clicks.
    std::vector<std::uint32_t> afters;
    // The first sequence is played before Advance is asked, because Advance works from the draws
    // the last run made. A refused click makes none and so runs once; a click with a single draw
    // runs ten times.
    script_.Restart();
    do {
        game_.StartFrom(before);
        recorder_.Clear();
        listener_.Clear();
        game_.CellClick(cell);
        ++report_.clicks;
        if (const std::string_view fault = ClickFault(before, cell); !fault.empty()) {
            Record(before, cell, fault);
        }
        if (const std::string_view fault = TurnFault(before, cell); !fault.empty()) {
            Record(before, cell, fault);
        }
        if (const std::string_view fault = WaitingBoardFault(after()); !fault.empty()) {
            Record(before, cell, fault);
        }
        const std::uint32_t key = after().Bits();
        if (std::find(afters.begin(), afters.end(), key) == afters.end()) {
            afters.push_back(key);
        }
        if (!seen_[key]) {
            // Marked when queued, not when explored, so that a board reached again in the meantime
            // is not queued twice.
            seen_[key] = true;
            frontier_.push_back(after());
        }
    } while (script_.Advance());
    report_.transitions += afters.size();
}

std::string_view Explorer::ClickFault(const Board& before, Cell cell) const {
    if (before.Shows(cell, Mark::O)) {
        const bool quiet = after() == before && announcements() == 0 && script_.reseeds() == 0;
        return quiet ? std::string_view{} : "a click on an O did something";
    }
    Board after_x = before;
    after_x.ShowMark(cell, Mark::X);
    // Expected even when the X has ended the game, because CellClick goes on to ComputerTurn
    // regardless.
    if (script_.reseeds() != 1) {
        return "the computer's move did not reseed exactly once";
    }
    if (game_.computer().last_reply() == ComputerPlayer::Reply::kEdgeWithoutCandidate) {
        return "the edge reply met a board without a free candidate";
    }
    if (script_.draws() > kMaxDraws) {
        return "the edge reply drew more often than a free candidate needs";
    }
    if (announcements() > 1) {
        return "one click announced more than once";
    }
    // Without an announcement the game goes on, so the computer must have answered on the board
    // that holds the new X.
    if (announcements() == 0) {
        return AddsOneO(after_x, after())
                   ? std::string_view{}
                   : "the computer did not show exactly one O on a free cell";
    }
    if (after() != Board{}) {
        return "the board was not empty after an announcement";
    }
    return AnnouncementFault(after_x);
}

// The board at the announcement must be the one that text belongs to, and where the game
// ended before the computer's move, the computer must not have moved on the empty board.
std::string_view Explorer::AnnouncementFault(const Board& after_x) const {
    // Judged on the copy taken at the announcement, since the game's own board is empty by now.
    const Board& at = announced().board;
    const std::string_view text = announced().text;
    const bool computer_moved = AddsOneO(after_x, at);
    bool fits = false;
    if (text == kPlayerWinText) {
        fits = at == after_x && AnyLine(at, Mark::X);
    } else if (text == kDrawText) {
        // Either mark may fill the board: the X, leaving it equal to after_x, or the computer's O.
        fits = at.IsFull() && (at == after_x || computer_moved);
    } else if (text == kComputerWinText) {
        // A full board is excluded because an O that fills it ends the game as a draw, even if it
        // completes a line.
        fits = computer_moved && AnyLine(at, Mark::O) && !at.IsFull();
    } else {
        return "an announcement with an unknown text";
    }
    if (!fits) {
        return "an announcement on a board it does not fit";
    }
    if (!computer_moved && game_.computer().last_reply() != ComputerPlayer::Reply::kNone) {
        return "the computer moved after the game had ended";
    }
    return {};
}

// The turn told must be what the boards show: the kind of click by what the cell showed, the
// answer by the cell that gained an O, the ending by the announcement, with the first line of
// three in the order the checks read them for a win or a loss.
std::string_view Explorer::TurnFault(const Board& before, Cell cell) const {
    const auto& reports = listener_.reports();
    // Expects one report for a click without an ending and two for a click with one: GameEnds,
    // then TurnPlayed.
    if (reports.size() != announcements() + 1 ||
        reports.back().told != RecordingListener::Told::TurnPlayed) {
        return "the turn was not told once, after its ending if it had one";
    }
    const Turn& turn = reports.back().turn;
    // A count of 0 in the first report shows that the listener heard of the ending before the
    // announcer did.
    if (announcements() == 1 && (reports.front().turn != turn || reports.front().announced != 0)) {
        return "the ending was not told with its turn before its announcement";
    }
    const Play play = before.Shows(cell, Mark::O)   ? Play::Refusal
                      : before.Shows(cell, Mark::X) ? Play::Pass
                                                    : Play::Move;
    if (turn.cell != cell || turn.play != play) {
        return "the turn names another cell or another kind of click";
    }
    // After an ending the deciding O is found only on the announcement's copy.
    const Board& shown = announcements() == 1 ? announced().board : after();
    std::optional<Cell> answer;
    for (const Cell c : kBoardOrder) {
        if (shown.Shows(c, Mark::O) && !before.Shows(c, Mark::O)) {
            answer = c;
        }
    }
    if (turn.answer != answer) {
        return "the turn's answer is not the cell that gained an O";
    }
    if (announcements() == 0) {
        return turn.ending ? "an ending told without an announcement" : std::string_view{};
    }
    if (!turn.ending || Text(turn.ending->outcome) != announced().text) {
        return "the ending told is not the one announced";
    }
    // Stays empty for a draw, so a draw told with a line is a fault. For a win, if one mark
    // completes two lines, the earlier one in kLineTable is expected.
    std::optional<BoardLine> line;
    if (turn.ending->outcome != Outcome::Draw) {
        const Mark mark = turn.ending->outcome == Outcome::PlayerWin ? Mark::X : Mark::O;
        const auto first =
            std::find_if(kLineTable.begin(), kLineTable.end(),
                         [&](const BoardLine& l) { return shown.LineComplete(l, mark); });
        if (first != kLineTable.end()) {
            line = *first;
        }
    }
    return turn.ending->line == line ? std::string_view{}
                                     : "the ending's line is not the one that ended it";
}

void Explorer::Record(const Board& before, Cell cell, std::string_view what) {
    // Past the cap faults are dropped, but the walk and its counts go on.
    if (report_.faults.size() < kMaxFaults) {
        report_.faults.push_back({before, cell, what});
    }
}

}  // namespace

// Each call needs a fresh Explorer, as Run moves the report out and leaves the seen flags set.
ExplorationReport ExploreReachableBoards() {
    return Explorer().Run();
}

}  // namespace trimorra::testing
