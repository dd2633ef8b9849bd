// The trainer's watch over the play: the hand dealt, the cards the player
// held at the draw, how that compares with the best hold, and the run's
// count of mistakes. It only reads the state record. The worth of the holds
// is worked out elsewhere (off the window's thread) and handed back tagged
// with the deal it was asked for, so an answer that comes too late for its
// hand is recognised and dropped.
#pragma once

#include <cstdint>
#include <optional>

#include "core/game_state.h"
#include "trainer/hold_values.h"

namespace quibo {

// The player's holds at the draw against the best hold.
struct TrainerVerdict {
    int held = 0;            // the marks of the cards kept
    Fraction heldPerUnit;    // their worth per unit staked
    Fraction costPerUnit;    // the best hold's worth less theirs: 0 when they were the best
    Fraction costInCredits;  // the same at the hand's stake
    bool mistake = false;
    bool major = false;  // a mistake that gave up more than the session's `majorLine`
};

// The tutor's word before a draw that gives up too much: the marks held and
// what they give up against the best hold.
struct TutorWarning {
    int held = 0;
    Fraction costPerUnit;
    Fraction costInCredits;  // the same at the hand's stake
};

// By default a mistake that gives up more than this a unit staked is major.
inline constexpr double kMajorMistakeLine = 0.05;

// Asks for the worth of every hold of a hand just dealt.
struct ValuationRequest {
    std::uint64_t deal = 0;
    HandCards cards{};
    int stake = 0;
};

struct TrainerSession {
    // The hand watched, from the moment its holds can be chosen until the next deal.
    std::uint64_t deal = 0;  // deals seen so far: names the hand an answer belongs to
    bool watching = false;   // a hand was dealt and seen while the trainer was on
    HandCards cards{};       // as dealt
    int stake = 0;
    std::optional<HoldValues> values;  // once the answer for this deal has come
    int holding = 0;                   // the marks kept now, while the holds are open
    std::optional<int> held;           // the marks at the draw, once drawn
    std::optional<TrainerVerdict> verdict;
    std::optional<TutorWarning> warning;  // the tutor's last, until the next deal

    // The run: hands judged, the mistakes among them and what they cost.
    int handsJudged = 0;
    int mistakes = 0;
    int majorMistakes = 0;  // those that gave up more than `majorLine` a unit
    double costInCredits = 0;
    // What the best holds were worth at their stakes, and what the player's kept.
    double bestInCredits = 0;
    double keptInCredits = 0;

    double majorLine = kMajorMistakeLine;
};

// The share of the best holds' expected return that the player's holds kept
// over the run, weighted by stake: 1 before any hand is judged.
double ReturnKept(const TrainerSession& session);

// Called after every key press and tick. Returns a request when a new hand
// has just been dealt and its holds can be chosen; follows the holds while
// they are chosen and notes them at the draw.
std::optional<ValuationRequest> WatchState(TrainerSession& session, const GameState& s);

// A hand laid out by other means than the machine's deal (the drill's
// practice table), watched as if just dealt, the worth of its holds known;
// and its draw, keeping the marks `held`, judged at once (once a hand).
void WatchLaidOutHand(TrainerSession& session, const HandCards& cards, int stake,
                      const HoldValues& values);
void JudgeDraw(TrainerSession& session, int held);

// The worth of the holds of deal `deal`. False, and nothing changes, when the
// hand on the table is no longer that deal.
bool TakeValues(TrainerSession& session, std::uint64_t deal, const HoldValues& values);

// The trainer's modes, in the order T goes through them: off, the coach that
// judges the holds after the draw, and the tutor that also speaks before it.
enum class TrainerMode { Off, Coach, Tutor };
TrainerMode NextTrainerMode(TrainerMode mode);

// By default the tutor lets a hold through that gives up at most this share
// of what a unit staked returns under the best play.
inline constexpr double kTutorDefaultShare = 0.005;

// A press that would draw the hand watched, keeping the marks `held`. The
// tutor holds it back when the worth of the holds is known and `held` gives
// up more than `limitPerUnit` against the best, and says why. The same holds
// asked again go on: the player has heard and draws as held. Holds not yet
// worked out never stop a draw.
std::optional<TutorWarning> HoldBackDraw(TrainerSession& session, int held, double limitPerUnit);

// Stops watching the hand on the table (the trainer was switched off); the
// run's count stays.
void ForgetHand(TrainerSession& session);

}  // namespace quibo
