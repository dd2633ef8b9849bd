// Long random play through the real key handler and tick: a ledger of the
// money, the invariants of the hand, and that the game never gets stuck.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "control/key_codes.h"
#include "control/operator_dialog.h"
#include "core/double_up_states.h"
#include "core/hand_class.h"
#include "core/sequence_steps.h"
#include "sequencer/tick.h"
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
    if (before.doubleUpState == kDoubleUpArmed && (key == kKeyEnter || key == kKeySpace)) {
        bool small = key == kKeyEnter;
        bool won = small ? after.doubleUpRank <= 7 : after.doubleUpRank >= 7;
        expected += won ? before.stake : -static_cast<long long>(before.stake);
    }
    ASSERT_EQ(Money(after) - Money(before), expected)
        << "key " << key << " stake " << before.stake << "->" << after.stake << " credit "
        << before.credit << "->" << after.credit << " du " << before.doubleUpState << " seq "
        << before.sequenceStep << " bonus " << before.bonusActive << before.bonusAmount << "->"
        << after.bonusActive << after.bonusAmount << " n " << before.nPoolPaying
        << before.nPoolPayout << "->" << after.nPoolPaying << after.nPoolPayout << " w "
        << before.wPoolPaying << before.wPool << "->" << after.wPoolPaying << after.wPool;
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
        long long win = static_cast<long long>(before.stake) *
                        kPayTable[PayRowOfClass(after.handClass)].multiplier;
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
    return s.sequenceStep == kStepIdle && s.handPhase == 0 && s.slideActive == 0 &&
           s.collectActive == 0;
}

// From any state the obvious keys and enough ticks lead back to staking or
// to an ending: Enter draws or guesses, Backspace collects.
bool Recovers(Machine m) {
    for (int round = 0; round < 40; ++round) {
        if (m.ended || Staking(m.state)) return true;
        const GameState& s = m.state;
        int key = s.doubleUpState == kDoubleUpArmed || s.sequenceStep == kStepIdle ? kKeyEnter
                                                                                   : kKeyBackspace;
        OnKeyDown(m, key);
        if (m.state.collectActive == 1)
            for (int press = 0; press < 10; ++press)
                OnKeyDown(m, kKeyBackspace);
        for (int tick = 0; tick < 200000 && !m.ended; ++tick) {
            OnTick(m);
            if (Staking(m.state) || m.state.sequenceStep == kStepWinWaits ||
                (m.state.handPhase == 1 && m.state.slideActive == 0))
                break;
        }
    }
    return m.ended || Staking(m.state);
}

// A card's picture shows only where the hand or the double-up puts it.
void CheckPictures(const Machine& m) {
    const GameState& s = m.state;
    for (int card = 1; card <= 52; ++card) {
        if (!At(m.screen, CardElem(card)).visible) continue;
        bool placed = card == s.doubleUpCard;
        for (int p = 1; p <= 5; ++p)
            placed = placed || s.*kCardField[p] == card;
        for (int k = 1; k <= 6; ++k)
            placed = placed || s.*kHistoryField[k] == card;
        ASSERT_TRUE(placed) << "card " << card << " shown but in no place";
    }
    for (int p = 1; p <= 5; ++p) {
        if (At(m.screen, JokerElem(p)).visible) {
            ASSERT_EQ(s.*kCardField[p], 0) << "joker " << p << " shown on a card";
        }
    }
}

// While the player holds, every tick has brought the labels in line. A digit
// pressed three times between two ticks leaves a counter of 3, which the
// labels' section neither shows nor folds: the machine has always done so.
void CheckHoldLabels(const Machine& m) {
    const GameState& s = m.state;
    if (!(s.handPhase == 1 && s.slideActive == 0 && s.sequenceStep == kStepIdle)) return;
    for (int p = 1; p <= 5; ++p) {
        if (s.*kHoldFlagField[p] > 1) continue;
        ASSERT_EQ(At(m.screen, HoldElem(p)).visible, s.*kHoldFlagField[p] == 1) << "Hold" << p;
    }
}

// A visit to the operator dialog: random typing and clicks, then out. The
// only money it may make is the amount added with Ok.
void VisitDialog(TestMachine& t, std::mt19937& random) {
    t.Press({kKeyF10});
    for (int action = 0; action < 8 && t.m.screen.windowVisible[1] && !t.m.ended; ++action) {
        GameState before = t.s();
        bool adding = before.dialogStage == 1;
        unsigned choice = random() % 8;
        switch (choice) {
            case 0:
                for (char c : std::string("472906"))
                    DeliverDialogKey(t.m, c);
                break;
            case 1:
                DeliverDialogKey(t.m, '0' + random() % 10);
                break;
            case 2:
                DeliverDialogKey(t.m, 'a' + random() % 26);
                break;
            case 3:
                DeliverDialogKey(t.m, 13);
                break;
            case 4:
                DeliverDialogKey(t.m, 27);
                break;
            case 5:
                ClickDialogOk(t.m);
                break;
            case 6:
                t.Tick(1 + random() % 5);
                break;
            default:
                DeliverDialogKey(t.m, 8);
                break;
        }
        bool added = adding && !t.m.screen.windowVisible[1] && t.s().credit != before.credit;
        long long expected = added ? t.s().addAmount : 0;
        if (choice == 6 || t.m.ended) continue;  // ticks have their own ledger
        ASSERT_EQ(Money(t.s()) - Money(before), expected + Pending(t.s()) - Pending(before));
    }
    ClickDialogCancel(t.m);
}

// Esc, and the program started again from its save file.
void QuitAndResume(TestMachine& t) {
    GameState saved = t.s();
    t.Press({kKeyEsc});
    ASSERT_TRUE(t.m.ended);
    t.Restart(true);
    const GameState& s = t.s();
    // The money on the table went back to the credit; a W pool being paid
    // keeps its rest in the pool.
    long long credit = Money(saved) - (saved.wPoolPaying ? saved.wPool : 0);
    bool kept = credit >= 30;
    EXPECT_EQ(s.credit, kept ? credit : 1000);
    EXPECT_EQ(s.wPool, kept ? saved.wPool : 0);
    EXPECT_EQ(s.stake, 0);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(s.*kHistoryField[k], kept ? saved.*kHistoryField[k] : 0);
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
    int games = 0, steps = 0, visits = 0, restarts = 0;
    while (steps < 150000) {
        TestMachine t(random());
        ++games;
        while (!t.m.ended && steps < 150000) {
            ++steps;
            GameState before = t.s();
            unsigned choice = random() % 1000;
            if (choice < 4) {
                VisitDialog(t, random);
                ++visits;
            } else if (choice < 6) {
                QuitAndResume(t);
                ++restarts;
            } else if (choice < 9) {
                t.platform.clock = 86399.0 + (random() % 100) / 100.0;  // midnight comes
            } else if (choice < 340) {
                const std::vector<int>& keys = (steps / 5000) % 2 ? bold : kCareful;
                int key = keys[random() % keys.size()];
                t.Press({key});
                if (!t.m.ended) CheckKeyLedger(before, t.s(), key);
            } else {
                int ticks = 1 + random() % 40;
                for (int i = 0; i < ticks && !t.m.ended; ++i) {
                    before = t.s();
                    t.Tick();
                    if (t.m.ended) break;
                    CheckTickLedger(before, t.s());
                    CheckHoldLabels(t.m);
                    if (HasFatalFailure()) return;
                }
            }
            if (HasFatalFailure()) return;
            if (t.m.ended) break;
            CheckHand(t.s());
            CheckPictures(t.m);
            if (steps % 1000 == 0) {
                ASSERT_TRUE(Recovers(t.m)) << "stuck at step " << steps;
            }
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_GT(visits, 100);
    EXPECT_GT(restarts, 100);
    RecordProperty("games", games);
}

}  // namespace
}  // namespace quibo::testing
