// Long random play through the real key handler and tick: a ledger of the
// money, the invariants of the hand, and that the game never gets stuck.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "control/key_codes.h"
#include "core/pay_table.h"
#include "core/pay_table_display.h"
#include "test_machine.h"

namespace quibo::testing {
namespace {

// Money that is the player's but not yet in a meter: a bonus being counted
// and pools being paid out.
long long Pending(const GameState& s) {
    return (s.bonusActive ? s.bonusAmount : 0LL) + (s.nPoolPaying ? s.nPoolPayout : 0LL) +
           (s.wPoolPaying ? s.wPool : 0LL);
}
long long Money(const GameState& s) {
    return static_cast<long long>(s.credit) + s.stake + Pending(s);
}
long long PendingBonus(const GameState& s) {
    return s.bonusActive ? s.bonusAmount : 0LL;
}

// What a key press may do to the money: a settled guess wins or loses the
// amount at risk; awarding a pool or recomputing a bonus makes it pending.
void CheckKeyLedger(const GameState& before, const GameState& after, int key) {
    long long expected = Pending(after) - Pending(before);
    if (before.doubleUpState == 1 && (key == kKeyEnter || key == kKeySpace)) {
        bool small = key == kKeyEnter;
        bool won = small ? after.doubleUpRank <= 7 : after.doubleUpRank >= 7;
        expected += won ? before.stake : -static_cast<long long>(before.stake);
    }
    ASSERT_EQ(Money(after) - Money(before), expected) << "key " << key;
    if (after.nPoolPaying == 1 && before.nPoolPaying == 0) {
        ASSERT_GE(after.stake, 5000);
        ASSERT_EQ(after.nPoolPayout, after.nPool);
    }
    if (after.wPoolPaying == 1 && before.wPoolPaying == 0) {
        ASSERT_GE(after.wPool, 300);
    }
}

// What a tick may do: settle a hand by the pay table (and start its bonus);
// everything else only moves money between meters and pending amounts.
void CheckTickLedger(const GameState& before, const GameState& after) {
    long long expected = 0;
    if (before.handPhase == 2 && after.handPhase == 0) {
        long long win =
            static_cast<long long>(before.stake) * kRowMultiplier[PayRowOfClass(after.handClass)];
        expected = win - before.stake + PendingBonus(after) - PendingBonus(before);
    }
    ASSERT_EQ(Money(after) - Money(before), expected);
    ASSERT_EQ(Pending(after) - Pending(before) <= 0 || before.handPhase == 2, true)
        << "pools and bonus are only made pending by keys and settlements";
}

void CheckHand(const GameState& s) {
    ASSERT_GE(s.handPhase, 0);
    ASSERT_LE(s.handPhase, 2);
    ASSERT_GE(s.credit, 0);
    ASSERT_GE(s.stake, 0);
    ASSERT_GE(s.wPool, 0);
    std::set<int> regular;
    for (int p = 1; p <= 5; ++p) {
        int card = s.*kCardField[p];
        ASSERT_GE(card, 0);
        ASSERT_LE(card, 52);
        if (card > 0) {
            ASSERT_TRUE(regular.insert(card).second) << "card " << card << " twice";
        }
    }
}

bool Staking(const GameState& s) {
    return s.sequenceStep == 0 && s.handPhase == 0 && s.slideActive == 0 && s.collectActive == 0;
}

// From any state the obvious keys and enough ticks lead back to staking or
// to an ending: Enter draws or guesses, Backspace collects.
bool Recovers(Machine m) {
    for (int round = 0; round < 40; ++round) {
        if (m.ended || Staking(m.state)) return true;
        const GameState& s = m.state;
        int key = s.doubleUpState == 1 || s.sequenceStep == 0 ? kKeyEnter : kKeyBackspace;
        OnKeyDown(m, key);
        if (m.state.collectActive == 1)
            for (int press = 0; press < 10; ++press)
                OnKeyDown(m, kKeyBackspace);
        for (int tick = 0; tick < 200000 && !m.ended; ++tick) {
            OnTick(m);
            if (Staking(m.state) || m.state.sequenceStep == 1 ||
                (m.state.handPhase == 1 && m.state.slideActive == 0))
                break;
        }
    }
    return m.ended || Staking(m.state);
}

TEST(RandomPlay, LedgerInvariantsAndNoDeadEnds) {
    // A careful player and a bold one who stakes high and gambles every win,
    // taking turns every few thousand steps.
    const std::vector<int> kCareful = {kKeySpace,
                                       kKeySpace,
                                       kKeySpace,
                                       kKeyEnter,
                                       kKeyEnter,
                                       kKeyEnter,
                                       kKeyBackspace,
                                       kKeyDigit1,
                                       kKeyDigit1 + 1,
                                       kKeyDigit3,
                                       kKeyDigit1 + 3,
                                       kKeyDigit5,
                                       97,
                                       65};
    std::vector<int> bold(40, kKeySpace);
    for (int key : {kKeyEnter, kKeyEnter, kKeySpace, kKeyEnter, kKeyDigit3, kKeyDigit5, kKeyDigit5,
                    kKeyDigit1, kKeyBackspace})
        bold.push_back(key);
    std::mt19937 random(424242);
    int games = 0, steps = 0;
    while (steps < 150000) {
        TestMachine t(random());
        ++games;
        while (!t.m.ended && steps < 150000) {
            ++steps;
            GameState before = t.s();
            if (random() % 3 == 0) {
                const std::vector<int>& keys = (steps / 5000) % 2 ? bold : kCareful;
                int key = keys[random() % keys.size()];
                t.Press({key});
                if (!t.m.ended) CheckKeyLedger(before, t.s(), key);
            } else {
                int ticks = 1 + random() % 40;
                for (int i = 0; i < ticks && !t.m.ended; ++i) {
                    before = t.s();
                    t.Tick();
                    if (!t.m.ended) CheckTickLedger(before, t.s());
                    if (HasFatalFailure()) return;
                }
            }
            if (HasFatalFailure()) return;
            CheckHand(t.s());
            if (steps % 1000 == 0) {
                ASSERT_TRUE(Recovers(t.m)) << "stuck at step " << steps;
            }
            if (HasFatalFailure()) return;
        }
    }
    RecordProperty("games", games);
}

}  // namespace
}  // namespace quibo::testing
