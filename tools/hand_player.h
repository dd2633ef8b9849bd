// One player at one machine, headless: hands played key by key and tick by
// tick through the real key handler and timer, as a quick player plays them.
// simulate plays many hands with it, sessions whole runs.
#pragma once

#include <cstdint>
#include <sstream>

#include "core/machine.h"
#include "tools/scripted_platform.h"

namespace quibo {

enum class HoldPolicy { Suggested, None };
enum class DoubleUpPolicy { Never, Small, Big };

struct PlayPolicy {
    int stake = 1;  // or what is left when the credit is smaller
    HoldPolicy hold = HoldPolicy::Suggested;
    DoubleUpPolicy doubleUp = DoubleUpPolicy::Never;  // gamble every win once
    int doubleUpKey = 3;                              // 1 half, 3 the whole win, 5 twice the win
    // Deal every hand as the first of a run, with no previous hand for the
    // deal to keep out (what the exact analysis assumes).
    bool freshDeals = false;
};

struct HandOutcome {
    Money staked = 0;
    int handClass = 0;
    Money tableWin = 0;  // what the pay table paid
    Money bonus = 0;     // the 888 bonus
    Money nPoolPaid = 0, wPoolPaid = 0;
    int doubleUpsWon = 0, doubleUpsLost = 0;
    bool ended = false;  // the hand ended the game: broke or at the ceiling
};

class HandPlayer {
public:
    // A fresh machine with no save folder: nothing resumed, no file written.
    HandPlayer(const PlayPolicy& policy, std::uint64_t seed);

    GameState& State() { return m_.state; }
    bool Ended() const { return m_.ended; }
    // The time the window's timer would have taken so far, keys pressed at once.
    double MachineSeconds() const { return milliseconds_ / 1000.0; }

    HandOutcome PlayHand();

private:
    void Press(int key);
    void Tick();
    template <typename Done>
    void TickUntil(Done done);
    void Stake();
    void ReleaseSuggestedHolds();
    void TakeTheWin(HandOutcome& outcome);
    void Collect(HandOutcome& outcome);

    PlayPolicy policy_;
    std::ostringstream sink_;
    ScriptedPlatform platform_;
    Machine m_;
    std::uint64_t milliseconds_ = 0;
};

}  // namespace quibo
