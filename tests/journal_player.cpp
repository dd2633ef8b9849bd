/*
 * Plays whole games on a test machine, with choices drawn from a seeded stream, and writes every
 * press and tick as a replay script with a "dump" line wherever a fact of the game can be read.
 * Each Key and Tick both drives the machine and appends its own script line, so the script replays
 * exactly what was played. PlayOne takes one game through stake, deal, holds, draw, double-ups and
 * collect, and stores in a PlayedGame the index of each dump, which is how tests find that game's
 * facts among the replayed dumps.
 */
#include "journal_player.h"

#include "core/double_up_states.h"
#include "core/game_facts.h"
#include "core/sequence_steps.h"

namespace quibo::testing {

namespace {

class Player {
public:
    // The choices come from a stream of their own, seeded from the seed mixed with a constant, so
    // choosing never takes numbers from the machine; the script opens by naming the same seed for
    // the replay.
    explicit Player(std::uint64_t seed) : machine_(seed), choices_{seed ^ 0x5eed} {
        out_.script = "rng " + std::to_string(seed) + "\nstart\n";
    }

    PlayedScript Play(int games) {
        // A game starts only while credit is at least 25, so the script may hold fewer games than
        // asked.
        for (int g = 0; g < games && machine_.s().credit >= 25; ++g)
            PlayOne();
        return out_;
    }

private:
    GameState& s() { return machine_.s(); }
    // `outcomes` must be nonzero; Draw(3) gives 0, 1 or 2.
    unsigned Draw(unsigned outcomes) { return static_cast<unsigned>(choices_.Next() % outcomes); }

    std::size_t Dump() {
        out_.script += "dump\n";
        // Returns the index this dump will have on replay, counting from 0.
        return dumps_++;
    }
    void Key(int code, const char* name) {
        machine_.Press({code});
        out_.script += std::string("key ") + name + "\n";
    }
    void Tick(int count) {
        machine_.Tick(count);
        out_.script += "tick " + std::to_string(count) + "\n";
    }

    // True only while a win waits with nothing else under way, the one state in which an arming
    // key or a collect is pressed here.
    bool WinWaits() {
        return s().stake > 0 && s().sequenceStep == kStepWinWaits &&
               s().doubleUpState == kDoubleUpOff && s().bonusActive == 0 &&
               s().collectActive == 0 && s().nPoolPaying == 0 && s().wPoolPaying == 0;
    }

    void PlayOne() {
        PlayedGame game{};
        game.beforeStake = Dump();
        // One to twenty units, one SPACE each, before ENTER deals.
        game.stake = 1 + Draw(20);
        for (Money k = 0; k < game.stake; ++k)
            Key(kKeySpace, "SPACE");
        Key(kKeyEnter, "ENTER");
        Tick(300);
        game.dealt = Dump();
        static const char* kDigits[] = {"1", "2", "3", "4", "5"};
        // Each position is held with a chance of one in three.
        for (int p = 0; p < 5; ++p)
            if (Draw(3) == 0) Key(kKeyDigit1 + p, kDigits[p]);
        game.beforeDraw = Dump();
        Key(kKeyEnter, "ENTER");
        Tick(300);
        game.drawn = Dump();
        // Each round a coin decides whether to gamble again; a lost guess ends the round.
        while (WinWaits() && Draw(2) == 0) {
            if (!Gamble(game)) break;
        }
        // Collects any waiting win and ticks in steps of 200 until the table is idle.
        while (!TableIdle(s())) {
            if (WinWaits()) Key(kKeyBackspace, "BACKSPACE");
            Tick(200);
        }
        game.after = Dump();
        out_.games.push_back(game);
    }

    // True when the guess was won.
    bool Gamble(PlayedGame& game) {
        static constexpr std::pair<int, const char*> kArms[] = {
            {kKeyDigit1, "1"}, {kKeyDigit3, "3"}, {kKeyDigit5, "5"}};
        // Key 5 is offered only when credit covers the stake.
        auto [code, name] = kArms[Draw(s().credit >= s().stake ? 3 : 2)];
        PlayedGame::Gamble gamble{code == kKeyDigit1   ? 1
                                  : code == kKeyDigit3 ? 3
                                                       : 5,
                                  Draw(2) == 0, 0, 0};
        Key(code, name);
        gamble.armed = Dump();
        // SPACE guesses Big, ENTER guesses Small.
        if (gamble.big)
            Key(kKeySpace, "SPACE");
        else
            Key(kKeyEnter, "ENTER");
        gamble.guessed = Dump();
        game.gambles.push_back(gamble);
        Tick(30);
        // The guess counts as won if a stake is left after the settling ticks.
        return s().stake > 0;
    }

    TestMachine machine_;
    SplitMix64 choices_;
    PlayedScript out_;
    std::size_t dumps_ = 0;
};

}  // namespace

PlayedScript PlayGames(std::uint64_t seed, int games) {
    // A new Player for each call, so the same seed always gives the same script.
    return Player(seed).Play(games);
}

}  // namespace quibo::testing
