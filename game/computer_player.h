#pragma once

#include <cstdint>

#include "board.h"
#include "outcome_checks.h"
#include "random_draws.h"
#include "turn_record.h"

namespace trimorra {

// The computer's choice of cell for its O, a fixed priority scheme with no look-ahead:
//   1. win scan:     complete a line on which two O stand;
//   2. block scan:   take the third cell of a line on which two X stand;
//   3. corner reply: answer the first X in a corner with one of three cells, one random pick,
//                    the fallback order when the picked cell is taken;
//   4. edge reply:   answer the first X elsewhere with one of eight candidates, drawn again
//                    until the drawn candidate is free;
//   5. nothing, on a board without X.
// Each step takes the first match in its own order. Every move reseeds the draws first.
class ComputerPlayer {
public:
    // Which step of the scheme made the last move; read by tests and the exploration only,
    // never by the rules.
    enum class Reply : std::uint8_t {
        kNone,
        kWinScan,
        kBlockScan,
        kCorner,
        kEdge,
        // The edge reply found all its candidates marked, which play never produces.
        kEdgeWithoutCandidate,
    };

    // The O it shows goes into the turn's record as the computer's answer.
    ComputerPlayer(Board& board, OutcomeChecks& checks, RandomDraws& draws, TurnRecord& record)
        : board_(board), checks_(checks), draws_(draws), record_(record) {}

    // Shows at most one O, then runs CheckComputerWin if it showed one (or tried to, through
    // the fallback). Shows nothing and checks nothing on a board without X.
    void PlayComputerMove();

    // Shows an O on the first free cell of the fallback order; on a full board, nothing.
    void PlaceFirstFree();

    Reply last_reply() const { return last_reply_; }

private:
    bool Scan(Mark lined_up);
    bool ReplyToCorner();
    bool ReplyToEdge();
    bool AnyEdgeCandidateFree() const;
    void ShowO(Cell cell);

    Board& board_;
    OutcomeChecks& checks_;
    RandomDraws& draws_;
    TurnRecord& record_;
    Reply last_reply_ = Reply::kNone;
};

}  // namespace trimorra
