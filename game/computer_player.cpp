#include "computer_player.h"

#include "computer_tables.h"

namespace trimorra {
namespace {

constexpr Mark Other(Mark mark) {
    return mark == Mark::X ? Mark::O : Mark::X;
}

}  // namespace

void ComputerPlayer::PlayComputerMove() {
    draws_.ReseedFromClock();
    last_reply_ = Reply::kNone;
    if (Scan(Mark::O)) {
        last_reply_ = Reply::kWinScan;
    } else if (Scan(Mark::X)) {
        last_reply_ = Reply::kBlockScan;
    } else if (!ReplyToCorner() && !ReplyToEdge()) {
        return;
    }
    checks_.CheckComputerWin();
}

// The win scan (lined_up O) and the block scan (lined_up X) share their rows. The target is
// tested on the other mark's flag only: on boards that play never produces, the win scan may
// fire on a target that already shows O, and the block scan may put an O over an X.
bool ComputerPlayer::Scan(Mark lined_up) {
    for (const ScanRow& row : kScanTable) {
        if (board_.Shows(row.others[0], lined_up) && board_.Shows(row.others[1], lined_up) &&
            !board_.Shows(row.target, Other(lined_up))) {
            ShowO(row.target);
            return true;
        }
    }
    return false;
}

// Only the first corner showing X counts; one draw, and a taken pick goes to the fallback
// without a second draw.
bool ComputerPlayer::ReplyToCorner() {
    for (const CornerReply& reply : kCornerReplies) {
        if (!board_.Shows(reply.corner, Mark::X)) {
            continue;
        }
        last_reply_ = Reply::kCorner;
        const Cell pick =
            reply.picks[static_cast<std::size_t>(draws_.RandomPick(kCornerPickCount) - 1)];
        if (board_.IsFree(pick)) {
            ShowO(pick);
        } else {
            PlaceFirstFree();
        }
        return true;
    }
    return false;
}

// Draws until a free candidate comes up. The board does not change between draws, so with
// no candidate free the loop could never end; such a board goes to the fallback instead,
// without a draw. It is a guard only: with all four corners showing O and none showing X,
// the win scan always fires before the edge reply is reached, on every possible board.
bool ComputerPlayer::ReplyToEdge() {
    for (const Cell trigger : kEdgeTriggers) {
        if (!board_.Shows(trigger, Mark::X)) {
            continue;
        }
        if (!AnyEdgeCandidateFree()) {
            last_reply_ = Reply::kEdgeWithoutCandidate;
            PlaceFirstFree();
            return true;
        }
        last_reply_ = Reply::kEdge;
        for (;;) {
            const Cell candidate =
                kEdgeCandidates[static_cast<std::size_t>(draws_.RandomPick(kEdgePickCount) - 1)];
            if (board_.IsFree(candidate)) {
                ShowO(candidate);
                return true;
            }
        }
    }
    return false;
}

bool ComputerPlayer::AnyEdgeCandidateFree() const {
    for (const Cell candidate : kEdgeCandidates) {
        if (board_.IsFree(candidate)) {
            return true;
        }
    }
    return false;
}

void ComputerPlayer::PlaceFirstFree() {
    for (const Cell cell : kFallbackOrder) {
        if (board_.IsFree(cell)) {
            ShowO(cell);
            return;
        }
    }
}

void ComputerPlayer::ShowO(Cell cell) {
    board_.ShowMark(cell, Mark::O);
    record_.Answer(cell);
}

}  // namespace trimorra
