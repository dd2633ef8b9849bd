// The sound cues of whole situations, played through the engine step by step
// as the window plays them.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "card_names.h"
#include "control/key_codes.h"
#include "core/sequence_steps.h"
#include "sound/cues.h"
#include "test_machine.h"

namespace quibo::testing {
namespace {

// Card indices used below.

constexpr double kNoJokerFraction = 19.5 / 39;

// A started machine and the cues of every step taken on it.
struct Listener {
    // The machine being played and every cue heard on it, in order.
    TestMachine t;
    std::vector<Effect> heard;

    // Cues are taken per step: a snapshot and the state before, then the cues between that
    // snapshot and the machine after, given the facts of that one change; each key press and tick
    // is its own step.
    void Step(const std::function<void()>& step) {
        const CueSnapshot before = TakeCueSnapshot(t.m);
        const GameState stateBefore = t.m.state;
        step();
        for (Effect effect : CuesBetween(before, t.m, FactsOfStep(stateBefore, t.m.state)))
            heard.push_back(effect);
    }
    void Press(std::initializer_list<int> keys) {
        for (int key : keys)
            Step([&] { OnKeyDown(t.m, key); });
    }
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            Step([&] { t.Tick(); });
    }
    // The fraction sits in the middle of the range from (card - 1)/52 to card/52, away from either
    // edge.
    void QueueCard(int card) { t.platform.fractions.push_back((card - 0.5) / 52); }
    // The cards the next fill draws, none of them turned into a joker.
    void Queue(std::initializer_list<int> cards) {
        // All the no-joker fractions go in before the card fractions, in the order the fill is
        // taken to draw them.
        for (std::size_t i = 0; i < cards.size(); ++i)
            t.platform.fractions.push_back(kNoJokerFraction);
        for (int card : cards)
            QueueCard(card);
    }
    // Stakes the given units with Space, deals with Enter, then ticks 40 times for the cards to
    // land.
    void Deal(int units, std::initializer_list<int> cards) {
        Queue(cards);
        for (int k = 0; k < units; ++k)
            Press({kKeySpace});
        Press({kKeyEnter});
        Tick(40);
    }
    // Arms with `arm`, then guesses with `guess` on the double-up card `card`.
    void Gamble(int arm, int guess, int card) {
        // The card is queued after arming and before the guess, so the guess draws it.
        Press({arm});
        QueueCard(card);
        Press({guess});
    }
    // The replaced positions get these cards.
    void Draw(std::initializer_list<int> cards) {
        Queue(cards);
        Press({kKeyEnter});
        Tick(40);
    }

    // Counts by effect name; the cases compare the whole map, so any effect not listed fails the
    // case.
    std::map<std::string, int> Counts() const {
        std::map<std::string, int> counts;
        for (Effect effect : heard)
            counts[EffectName(effect)] += 1;
        return counts;
    }
};

struct CueCase {
    const char* name;
    std::function<void(Listener&)> play;
    std::map<std::string, int> heard;  // each effect heard and how often; no other
};

TEST(SoundCues, FollowWhatTheTableShows) {
    const CueCase cases[] = {
        {"staking and an idle table are quiet",
         [](Listener& l) {
             // Neither 600 idle ticks nor three stake presses may make a sound.
             l.Tick(400);
             l.Press({kKeySpace, kKeySpace, kKeySpace});
             l.Tick(200);
         },
         {}},
        {"a deal lands each card once",
         [](Listener& l) {
             l.Deal(1, {QS, KC, AD, H2, S3});
         },
         {{"card_lands", 5}}},
        {"the player's holds toggle, the machine's suggestions do not",
         [](Listener& l) {
             // Only the two key presses toggle holds; the aces held by suggestion at the deal add
             // no hold_toggled.
             l.Deal(1, {AS, AC, D5, H9, C2});  // the aces are suggested
             l.Press({kKeyDigit1});
             l.Tick();
             l.Press({kKeyDigit3});
             l.Tick();
         },
         {{"card_lands", 5}, {"hold_toggled", 2}}},
        {"a small win after the replaced cards land",
         [](Listener& l) {
             l.Deal(10, {AS, AC, D5, H9, C2});
             // Five dealt plus three replaced cards give the 8 card_lands, and the full house is a
             // small win.
             l.Draw({AD, KS, KC});  // aces full
         },
         {{"card_lands", 8}, {"win_small", 1}}},
        {"four of a kind plays the long phrase",
         [](Listener& l) {
             l.Deal(1, {AS, AC, AD, AH, C4});
             l.Draw({KS});
         },
         {{"card_lands", 6}, {"win_big", 1}}},
        {"an eights full plays its fanfare and its bonus counts",
         [](Listener& l) {
             // The whole hand is kept, so the queued ace never lands and only 5 cards do; at stake
             // 20 the 300 bonus counts as 300 ticks over the 400 ticks.
             l.Deal(20, {S8, C8, D8, KH, KS});  // kept whole: a bonus of 300
             l.Draw({AS});
             l.Tick(400);
         },
         {{"card_lands", 5}, {"fanfare_888", 1}, {"count_tick", 300}}},
        {"a collect ticks each unit into the credit",
         [](Listener& l) {
             l.t.WinWaiting(40);
             // Backspace collects the 40 waiting, one count_tick per unit.
             l.Press({kKeyBackspace});
             l.Tick(100);
         },
         {{"count_tick", 40}}},
        {"a won guess",
         [](Listener& l) {
             l.t.WinWaiting(40);
             // Digit 3 arms and Space guesses; the king wins here and the two of clubs loses
             // below.
             l.Gamble(kKeyDigit3, kKeySpace, KS);
         },
         {{"double_up_won", 1}}},
        {"a lost guess",
         [](Listener& l) {
             l.t.WinWaiting(40);
             l.Gamble(kKeyDigit3, kKeySpace, C2);
         },
         {{"double_up_lost", 1}}},
        {"a double-up card that was in the hand is no card landing",
         [](Listener& l) {
             l.Deal(10, {AS, AC, D5, H9, C2});
             l.Draw({AD, KS, KC});
             // The double-up card repeats a hand card, so the guess adds no ninth card_lands.
             l.Gamble(kKeyDigit3, kKeyEnter, AS);  // an ace is Small
         },
         {{"card_lands", 8}, {"win_small", 1}, {"double_up_won", 1}}},
        {"a won guess reaching 5000 awards the N pool",
         [](Listener& l) {
             // A won guess doubles 2500 to 5000, which awards the N pool with its own cue.
             l.t.WinWaiting(2500);
             l.t.s().nPool = 400;
             l.Gamble(kKeyDigit3, kKeySpace, KS);
         },
         {{"double_up_won", 1}, {"pool_award", 1}}},
        {"a lost guess that fills the W pool awards it",
         [](Listener& l) {
             l.t.WinWaiting(40);
             l.t.s().wPool = 298;
             l.Gamble(kKeyDigit3, kKeySpace, C2);
         },
         {{"double_up_lost", 1}, {"pool_award", 1}}},
        {"the last credit lost ends the game",
         [](Listener& l) {
             // Three units take the last credit; 5 dealt and 5 replaced cards land, and losing
             // that hand ends the game.
             l.t.s().credit = 3;
             l.Queue({QS, KC, AD, H2, S3});
             l.Press({kKeySpace, kKeySpace, kKeySpace});  // the last unit deals
             l.Tick(40);
             l.Draw({C4, D7, S9, JC, H6});
         },
         {{"card_lands", 10}, {"game_end", 1}}},
        {"reaching the ceiling ends the game",
         [](Listener& l) {
             // One unit staked on a credit of 1499999 with the win waiting, so a single tick
             // reaches 1500000.
             GameState& s = l.t.s();
             s.keyCount = 1;
             s.stake = 1;
             s.credit = 1499999;
             s.sequenceStep = kStepWinWaits;
             l.Tick();
         },
         {{"game_end", 1}}},
        {"quitting with Esc is no ending", [](Listener& l) { l.Press({kKeyEsc}); }, {}},
    };
    // A fresh listener per case, so no cue carries over between cases.
    for (const CueCase& c : cases) {
        SCOPED_TRACE(c.name);
        Listener listener;
        c.play(listener);
        EXPECT_EQ(listener.Counts(), c.heard);
    }
}

}  // namespace
}  // namespace quibo::testing
