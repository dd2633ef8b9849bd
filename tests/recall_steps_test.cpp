// The recall of a game step by step against the game itself: scripted games
// are played with a journal, the screen taken at each step's moment, and the
// steps the recall builds from the journal's records must show the same
// screen on every element a step defines.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "card_names.h"
#include "control/key_codes.h"
#include "control/key_handler.h"
#include "core/cards.h"
#include "journal/journal.h"
#include "journal/journal_file.h"
#include "journal/recall.h"
#include "journal/recall_steps.h"
#include "temp_folder.h"
#include "tools/scripted_platform.h"

namespace quibo::testing {
namespace {

constexpr int kNoJoker = 20, kJokerDraw = 4;

struct Gamble {
    int arm;    // 1, 3 or 5
    int guess;  // Enter small, Space big, Backspace given up
    int card;
};

// A game as the player's keys and the machine's draws make it: the deal's
// lots and cards, the hold keys pressed, the draw's lots and cards.
struct ScriptedGame {
    const char* name;
    Money stake;
    std::vector<int> dealLots, dealCards;
    std::vector<int> holdKeys;
    std::vector<int> drawLots, drawCards;
    std::vector<Gamble> gambles;
};

const std::vector<ScriptedGame> kGames = {
    {"three aces gambled, won then lost",
     5,
     {kNoJoker, kNoJoker, kNoJoker, kNoJoker, kNoJoker},
     {AS, AC, D5, H9, KS},
     {},
     {kNoJoker, kNoJoker, kNoJoker},
     {AD, S2, C3},
     {{3, kKeySpace, KH}, {1, kKeyEnter, QD}}},
    {"eights full with the 888 bonus",
     20,
     {kNoJoker, kNoJoker, kNoJoker, kNoJoker, kNoJoker},
     {S8, C8, D8, H3, S3},
     {},
     {},
     {},
     {}},
    {"a joker drawn, the double-up given up",
     3,
     {kNoJoker, kNoJoker, kNoJoker, kNoJoker, kNoJoker},
     {D2, C4, S6, H9, C10},
     {1},
     {kJokerDraw, kNoJoker, kNoJoker, kNoJoker},
     {D4, C9, H4, S5},
     {{3, kKeyBackspace, S7}}},
    {"a low pair, nothing won",
     2,
     {kNoJoker, kNoJoker, kNoJoker, kNoJoker, kNoJoker},
     {H5, D5, KD, C2, D9},
     {},
     {kNoJoker, kNoJoker, kNoJoker},
     {S4, JC, D3},
     {}},
};

// The prompts blink on the blink clock, which a recall starts afresh; the
// timer, the save file's buffers and the operator's dialog are no part of
// the table.
const std::set<Elem> kNotCompared = {Elem::BigSmall, Elem::P_135,  Elem::enter, Elem::holdcard,
                                     Elem::Space,    Elem::Timer1, Elem::Text1, Elem::List1};

struct Taken {
    RecallStepKind kind;
    Screen screen;
};

class PlayedWithJournal {
public:
    PlayedWithJournal() {
        m_.platform = &platform_;
        platform_.rng = SplitMix64{7};
        m_.saveFolder = folder.path;
        StartWithJournal(journal_, m_);
        Press(kKeyLetterA);
    }

    std::vector<std::vector<Taken>> Play(const std::vector<ScriptedGame>& games) {
        std::vector<std::vector<Taken>> taken;
        for (const ScriptedGame& g : games)
            taken.push_back(PlayOne(g));
        return taken;
    }

    TempFolder folder;

private:
    void Queue(const std::vector<int>& outcomes, int among) {
        for (int outcome : outcomes)
            platform_.fractions.push_back((outcome - 0.5) / among);
    }
    void Press(int key) {
        JournalStep(&journal_, m_, StepKind::Key, key, [&] { OnKeyDown(m_, key); });
    }
    StepFacts Tick() {
        const GameState before = m_.state;
        JournalStep(&journal_, m_, StepKind::Tick, 0, [&] { RunTicks(m_, platform_, 1); });
        return FactsOfStep(before, m_.state);
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i)
            Tick();
    }
    bool WinWaits() const {
        const GameState& s = m_.state;
        return s.stake > 0 && s.sequenceStep == 1 && s.doubleUpState == 0 && s.bonusActive == 0 &&
               s.collectActive == 0 && s.nPoolPaying == 0 && s.wPoolPaying == 0;
    }

    std::vector<Taken> PlayOne(const ScriptedGame& g) {
        std::vector<Taken> taken;
        auto take = [&](RecallStepKind kind) { taken.push_back({kind, m_.screen}); };
        Queue(g.dealLots, 39);
        Queue(g.dealCards, 52);
        for (Money k = 0; k < g.stake; ++k)
            Press(kKeySpace);
        Press(kKeyEnter);
        Ticks(100);
        take(RecallStepKind::Dealt);
        for (int position : g.holdKeys)
            Press(kKeyDigit1 + position - 1);
        Ticks(5);
        take(RecallStepKind::Held);
        Queue(g.drawLots, 39);
        Queue(g.drawCards, 52);
        Press(kKeyEnter);
        while (!Tick().settled) {
        }
        take(RecallStepKind::Drawn);
        for (const Gamble& gamble : g.gambles) {
            while (!WinWaits())
                Tick();
            Press(kKeyDigit1 + gamble.arm - 1);
            Queue({gamble.card}, 52);
            Press(gamble.guess);
            take(RecallStepKind::DoubleUp);
        }
        while (!TableIdle(m_.state)) {
            if (WinWaits()) Press(kKeyBackspace);
            if (Tick().idle) break;
        }
        take(RecallStepKind::End);
        return taken;
    }

    std::ostringstream events_;
    ScriptedPlatform platform_{events_};
    Machine m_;
    Journal journal_;
};

// Hidden elements are compared by their visibility alone: what a hidden
// picture last showed is not on the screen.
void ExpectSameTable(const Screen& recalled, const Screen& played) {
    for (int i = 0; i < kElementCount; ++i) {
        const Elem id = static_cast<Elem>(i);
        const Element& r = At(recalled, id);
        const Element& p = At(played, id);
        if (kNotCompared.contains(id) || p.window != Window::Main) continue;
        SCOPED_TRACE(p.name);
        EXPECT_EQ(r.visible, p.visible);
        if (!p.visible) continue;
        EXPECT_EQ(r.caption, p.caption);
        EXPECT_EQ(r.left, p.left);
        EXPECT_EQ(r.top, p.top);
        EXPECT_EQ(r.width, p.width);
        EXPECT_EQ(r.height, p.height);
        EXPECT_EQ(r.fore, p.fore);
        EXPECT_EQ(r.back, p.back);
    }
}

class RecallSteps : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        played_ = new PlayedWithJournal;
        taken_ = new std::vector<std::vector<Taken>>(played_->Play(kGames));
        Database db(JournalPath(played_->folder.path));
        records_ = new std::vector<GameRecord>(ReadRecentGames(db));
        std::reverse(records_->begin(), records_->end());
    }
    static void TearDownTestSuite() {
        delete records_;
        delete taken_;
        delete played_;
    }
    static PlayedWithJournal* played_;
    static std::vector<std::vector<Taken>>* taken_;
    static std::vector<GameRecord>* records_;
};

PlayedWithJournal* RecallSteps::played_ = nullptr;
std::vector<std::vector<Taken>>* RecallSteps::taken_ = nullptr;
std::vector<GameRecord>* RecallSteps::records_ = nullptr;

TEST_F(RecallSteps, ShowEachScriptedGameAsItWasPlayed) {
    ASSERT_EQ(records_->size(), kGames.size());
    for (std::size_t g = 0; g < kGames.size(); ++g) {
        SCOPED_TRACE(kGames[g].name);
        const std::vector<RecallStep> steps = quibo::RecallSteps((*records_)[g]);
        const std::vector<Taken>& taken = (*taken_)[g];
        ASSERT_EQ(steps.size(), taken.size());
        for (std::size_t k = 0; k < steps.size(); ++k) {
            SCOPED_TRACE("step " + std::to_string(k + 1));
            EXPECT_EQ(steps[k].kind, taken[k].kind);
            ExpectSameTable(steps[k].screen, taken[k].screen);
        }
    }
}

// The games show what their names say, or the comparison shows less.
TEST_F(RecallSteps, TheScriptedGamesPlayAsNamed) {
    ASSERT_EQ(records_->size(), kGames.size());
    const std::vector<GameRecord>& g = *records_;
    ASSERT_EQ(g[0].doubleUps.size(), 2u);
    EXPECT_EQ(g[0].doubleUps[0].outcome, "won");
    EXPECT_EQ(g[0].doubleUps[1].outcome, "lost");
    EXPECT_GT(g[1].bonus, 0);
    EXPECT_EQ(g[2].final[1], kJoker);
    ASSERT_EQ(g[2].doubleUps.size(), 1u);
    EXPECT_EQ(g[2].doubleUps[0].guess, "none");
    ASSERT_TRUE(g[2].tableBefore);
    EXPECT_EQ(g[2].tableBefore->history[0], KH) << "the double-up row carries over";
    EXPECT_EQ(g[2].tableBefore->doubleUpCard, QD) << "and its last card, to join at the arming";
    EXPECT_EQ(g[3].win, 0);
}

// A game recorded before the table at its deal was kept, or cut short before
// its draw, shows what is known.
TEST_F(RecallSteps, OlderOrCutShortGamesShowWhatIsKnown) {
    GameRecord older = (*records_)[2];
    older.tableBefore.reset();
    EXPECT_EQ(quibo::RecallSteps(older).size(), (*taken_)[2].size());
    GameRecord cutShort = records_->front();
    cutShort.drawn = false;
    cutShort.complete = false;
    const std::vector<RecallStep> steps = quibo::RecallSteps(cutShort);
    ASSERT_EQ(steps.size(), 1u);
    ExpectSameTable(steps[0].screen, taken_->front()[0].screen);
}

}  // namespace
}  // namespace quibo::testing
