/*
 * Walks breadth first through the boards that play reaches from the empty one and checks the
 * outcome of each click on the way. Run takes boards from a growing queue; ExploreCell replays a
 * click once per draw sequence from the same start board and queues the boards not met before. The
 * fault functions judge a replay from the board, the recorder and the script, so they must run
 * before the next replay resets these. A fault goes into the report and does not stop the walk.
 */
#include "exploration.h"

#include <algorithm>
#include <cstdint>

#include "computer_player.h"
#include "draw_script.h"
#include "outcome_checks.h"
#include "random_draws.h"
#include "turn_sequence.h"

namespace trimorra {
namespace {

constexpr std::size_t kMaxFaults = 100;
// A run whose board has a free candidate ends within one cycle after the branching draws.
constexpr std::size_t kMaxDraws = DrawScript::kBranchingDraws + DrawScript::kValueCount;

// A constant time keeps the runs repeatable: what varies between them is the draw script alone.
class FixedClock final : public Clock {
public:
    float SecondsSinceMidnight() override { return 0.0f; }
};

// Keeps the first announcement of a click with the board as it stood when it was made.
class Recorder final : public Announcer {
public:
    explicit Recorder(const Board& board) : board_(board) {}

    void Announce(std::string_view text) override {
        if (count_++ == 0) {
            text_ = text;
            // A copy is needed, since OutcomeChecks clears the board as soon as the announcement
            // returns.
            at_ = board_;
        }
    }
    // Only the count is reset; text_ and at_ keep the values of an earlier run and mean nothing
    // while count_ is 0.
    void Reset() { count_ = 0; }

    std::size_t count() const { return count_; }
    std::string_view text() const { return text_; }
    const Board& at() const { return at_; }

private:
    const Board& board_;
    std::size_t count_ = 0;
    std::string_view text_;
    Board at_;
};

// Eighteen bits: the X flags in board order, then the O flags.
std::uint32_t KeyOf(const Board& board) {
    // X on a1 and O on b2 set bits 0 and 13, which makes the key 1 + 8192 = 8193; the empty board
    // has key 0.
    std::uint32_t key = 0;
    for (const Cell cell : kBoardOrder) {
        key |= static_cast<std::uint32_t>(board.Shows(cell, Mark::X)) << Index(cell);
        key |= static_cast<std::uint32_t>(board.Shows(cell, Mark::O)) << (kCellCount + Index(cell));
    }
    return key;
}

bool AnyLine(const Board& board, Mark mark) {
    return std::any_of(kLineTable.begin(), kLineTable.end(),
                       [&](const BoardLine& line) { return board.LineComplete(line, mark); });
}

// True when after is base with one more O, on a cell that is free on base.
bool AddsOneO(const Board& base, const Board& after) {
    // Tries an O on each cell in turn. Different free cells give different boards, so the count is
    // 0 or 1; a full base, an unchanged board or two new marks give 0.
    const auto added = std::count_if(kBoardOrder.begin(), kBoardOrder.end(), [&](Cell cell) {
        Board with_o = base;
        with_o.ShowMark(cell, Mark::O);
        return base.IsFree(cell) && with_o == after;
    });
    return added == 1;
}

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

// The pieces of one game wired to a scripted generator and a recording announcer, and the
// breadth-first walk over the boards they lead to.
class Explorer {
public:
    ExplorationReport Run();

private:
    void ExploreCell(const Board& before, Cell cell);
    std::string_view ClickFault(const Board& before, Cell cell) const;
    std::string_view AnnouncementFault(const Board& after_x) const;
    void Record(const Board& before, Cell cell, std::string_view what);

    // Members are initialised in this order, so each piece is built after those it is handed.
    Board board_;
    FixedClock clock_;
    DrawScript script_;
    Recorder recorder_{board_};
    OutcomeChecks checks_{board_, recorder_};
    RandomDraws draws_{clock_, script_};
    ComputerPlayer computer_{board_, checks_, draws_};
    TurnSequence turns_{board_, checks_, computer_};

    std::vector<bool> seen_ = std::vector<bool>(std::size_t{1} << (2 * kCellCount));
    // Queue and result in one: entries before the current index are explored, and the final size
    // is the number of waiting boards.
    std::vector<Board> frontier_;
    ExplorationReport report_;
};

ExplorationReport Explorer::Run() {
    const Board empty;
    seen_[KeyOf(empty)] = true;
    frontier_.push_back(empty);
    for (std::size_t next = 0; next < frontier_.size(); ++next) {
        // Taken by value because ExploreCell appends to frontier_, which may reallocate and leave
        // a reference dangling.
        const Board before = frontier_[next];
        for (const Cell cell : kBoardOrder) {
            ExploreCell(before, cell);
        }
    }
    report_.waiting_boards = frontier_.size();
    // The move takes the fault list out of the member, so an Explorer is good for one Run.
    return std::move(report_);
}

void Explorer::ExploreCell(const Board& before, Cell cell) {
    std::vector<std::uint32_t> afters;
    script_.Restart();
    do {
        board_ = before;
        recorder_.Reset();
        turns_.CellClick(cell);
        ++report_.clicks;
        if (const std::string_view fault = ClickFault(before, cell); !fault.empty()) {
            Record(before, cell, fault);
        }
        if (const std::string_view fault = WaitingBoardFault(board_); !fault.empty()) {
            Record(before, cell, fault);
        }
        const std::uint32_t key = KeyOf(board_);
        if (std::find(afters.begin(), afters.end(), key) == afters.end()) {
            afters.push_back(key);
        }
        // Marked when queued, not when explored, so that a board reached again in the meantime is
        // not queued twice.
        if (!seen_[key]) {
            seen_[key] = true;
            frontier_.push_back(board_);
        }
    } while (script_.Advance());
    report_.transitions += afters.size();
}

std::string_view Explorer::ClickFault(const Board& before, Cell cell) const {
    if (before.Shows(cell, Mark::O)) {
        const bool quiet = board_ == before && recorder_.count() == 0 && script_.reseeds() == 0;
        return quiet ? std::string_view{} : "a click on an O did something";
    }
    Board after_x = before;
    // Clicking an X again leaves after_x equal to before, and the computer still has to answer
    // with one more O.
    after_x.ShowMark(cell, Mark::X);
    if (script_.reseeds() != 1) {
        return "the computer's move did not reseed exactly once";
    }
    if (computer_.last_reply() == ComputerPlayer::Reply::kEdgeWithoutCandidate) {
        return "the edge reply met a board without a free candidate";
    }
    if (script_.draws() > kMaxDraws) {
        return "the edge reply drew more often than a free candidate needs";
    }
    if (recorder_.count() > 1) {
        return "one click announced more than once";
    }
    if (recorder_.count() == 0) {
        return AddsOneO(after_x, board_) ? std::string_view{}
                                         : "the computer did not show exactly one O on a free cell";
    }
    if (board_ != Board{}) {
        return "the board was not empty after an announcement";
    }
    return AnnouncementFault(after_x);
}

// The board at the announcement must be the one that text belongs to, and where the game
// ended before the computer's move, the computer must not have moved on the empty board.
std::string_view Explorer::AnnouncementFault(const Board& after_x) const {
    const Board& at = recorder_.at();
    const bool computer_moved = AddsOneO(after_x, at);
    bool fits = false;
    if (recorder_.text() == kPlayerWinText) {
        fits = at == after_x && AnyLine(at, Mark::X);
    } else if (recorder_.text() == kDrawText) {
        // Either mark can fill the board. With strict alternation the ninth mark is an X, but a
        // click on an existing X gives the computer an extra turn: from four X and four O, its
        // fifth O is the ninth mark.
        fits = at.IsFull() && (at == after_x || computer_moved);
    } else if (recorder_.text() == kComputerWinText) {
        // A full board cannot belong to this text, because CheckComputerWin tests for the draw
        // first and clears the board.
        fits = computer_moved && AnyLine(at, Mark::O) && !at.IsFull();
    } else {
        return "an announcement with an unknown text";
    }
    if (!fits) {
        return "an announcement on a board it does not fit";
    }
    if (!computer_moved && computer_.last_reply() != ComputerPlayer::Reply::kNone) {
        return "the computer moved after the game had ended";
    }
    return {};
}

void Explorer::Record(const Board& before, Cell cell, std::string_view what) {
    if (report_.faults.size() < kMaxFaults) {
        report_.faults.push_back({before, cell, what});
    }
}

}  // namespace

ExplorationReport ExploreReachableBoards() {
    return Explorer().Run();
}

}  // namespace trimorra
