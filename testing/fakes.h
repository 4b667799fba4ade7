#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "announcer.h"
#include "board.h"
#include "board_notation.h"
#include "random_draws.h"
#include "turn_listener.h"

namespace trimorra::testing {

// A draw well inside the interval that gives pick n of count (3 or 8).
constexpr float DrawFor(int count, int n) {
    if (count == 3) {
        return n == 1 ? 0.125f : n == 2 ? 0.5f : 0.875f;
    }
    if (n == 1) {
        return 1.0f / 28.0f;
    }
    if (n == 8) {
        return 27.0f / 28.0f;
    }
    return static_cast<float>(n - 1) / 7.0f;
}

// Hands out its values one per read and then repeats the last one; by default it stands still
// at midnight.
class ScriptedClock final : public Clock {
public:
    explicit ScriptedClock(std::vector<float> values = {0.0f}) : values_(std::move(values)) {}

    float SecondsSinceMidnight() override {
        const float value = values_[std::min(reads_, values_.size() - 1)];
        ++reads_;
        return value;
    }
    std::size_t reads() const { return reads_; }

private:
    std::vector<float> values_;
    std::size_t reads_ = 0;
};

// Returns the scripted draws in order and logs every reseed and draw. Once the script runs
// out it records that (a test that scripted too few draws fails) and goes on with values that
// reach every candidate of the edge reply, so that the move still ends.
class ScriptedGenerator final : public Generator {
public:
    struct Event {
        bool reseed;
        float value;  // the seed, or the value drawn
        bool operator==(const Event&) const = default;
    };

    explicit ScriptedGenerator(std::vector<float> draws = {}) : draws_(std::move(draws)) {}

    void Script(std::vector<float> draws) {
        draws_ = std::move(draws);
        next_ = 0;
    }
    void Reseed(float seed) override { events_.push_back({true, seed}); }
    float Next() override {
        float value = 0.0f;
        if (next_ < draws_.size()) {
            value = draws_[next_];
        } else {
            overrun_ = true;
            value = DrawFor(8, static_cast<int>(next_ - draws_.size()) % 8 + 1);
        }
        ++next_;
        events_.push_back({false, value});
        return value;
    }

    const std::vector<Event>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    std::size_t draws_used() const { return next_; }
    bool overrun() const { return overrun_; }

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
    bool overrun_ = false;
    std::vector<Event> events_;
};

// A generator for whole games whose draws are known in advance. After every reseed the draws
// run 0, 0.3, 0.6, 0.9 and round again: the first pick of a move is always number 1 (the
// corner reply's row neighbour, the edge reply's first candidate a2), and a redraw moves on to
// another number, so the edge reply always finds a free candidate.
class FixedGenerator final : public Generator {
public:
    void Reseed(float /*seed*/) override { next_ = 0; }
    float Next() override {
        const float r = kDraws[next_];
        next_ = (next_ + 1) % kDraws.size();
        return r;
    }

private:
    static constexpr std::array<float, 4> kDraws = {0.0f, 0.3f, 0.6f, 0.9f};
    std::size_t next_ = 0;
};

class SilentAnnouncer final : public Announcer {
public:
    void Announce(std::string_view /*text*/) override {}
};

// Records each announcement with the board as it stands at that moment.
class RecordingAnnouncer final : public Announcer {
public:
    struct Announcement {
        std::string text;
        Board board;
        bool operator==(const Announcement&) const = default;
    };

    explicit RecordingAnnouncer(const Board* watched = nullptr) : watched_(watched) {}

    void Watch(const Board& board) { watched_ = &board; }
    void Announce(std::string_view text) override {
        announcements_.push_back({std::string(text), watched_ ? *watched_ : Board{}});
    }

    const std::vector<Announcement>& announcements() const { return announcements_; }
    void Clear() { announcements_.clear(); }

private:
    const Board* watched_;
    std::vector<Announcement> announcements_;
};

class SilentListener final : public TurnListener {
public:
    void GameEnds(const Turn& /*turn*/) override {}
    void TurnPlayed(const Turn& /*turn*/) override {}
};

// Records what the game tells, in order, each with the board as it stands at that moment and
// the number of announcements made before it.
class RecordingListener final : public TurnListener {
public:
    enum class Told : std::uint8_t { GameEnds, TurnPlayed };
    struct Report {
        Told told;
        Turn turn;
        Board board;
        std::size_t announced;
        bool operator==(const Report&) const = default;
        friend void PrintTo(const Report& report, std::ostream* out) {
            *out << (report.told == Told::GameEnds ? "GameEnds " : "TurnPlayed ");
            PrintTo(report.turn, out);
            *out << " over ";
            PrintTo(report.board, out);
            *out << " after " << report.announced << " announcements";
        }
    };

    void Watch(const Board& board, const RecordingAnnouncer& announcer) {
        board_ = &board;
        announcer_ = &announcer;
    }
    void GameEnds(const Turn& turn) override { Record(Told::GameEnds, turn); }
    void TurnPlayed(const Turn& turn) override { Record(Told::TurnPlayed, turn); }

    const std::vector<Report>& reports() const { return reports_; }
    void Clear() { reports_.clear(); }

private:
    void Record(Told told, const Turn& turn) {
        reports_.push_back({told, turn, board_ ? *board_ : Board{},
                            announcer_ ? announcer_->announcements().size() : 0});
    }

    const Board* board_ = nullptr;
    const RecordingAnnouncer* announcer_ = nullptr;
    std::vector<Report> reports_;
};

}  // namespace trimorra::testing
