/*
 * Drives one soak run. Each Step draws a number from 0 to 999 from the players' own SplitMix64 and
 * picks one action from it. The action is a dialog visit, an Esc and restart, a clock set near
 * midnight, a crash (only with a journal), a player's key, or a burst of ticks. Each action goes
 * through the Checker, and the first violation is kept together with the launch and the actions
 * since the program's last start, so that it can be replayed and shrunk. SoakRun repeats Step and
 * adds the progress to a shared counter in batches.
 */
#include "tools/soak/run.h"

#include <array>
#include <string_view>

#include "control/key_codes.h"
#include "tools/temp_folder.h"

namespace quibo::soak {
namespace {

constexpr std::uint64_t kStepsBetweenDeadEndChecks = 1000;
constexpr std::uint64_t kStepsAPlayerTurn = 5000;
constexpr std::uint64_t kStepsBetweenReports = 1024;
constexpr std::string_view kAccessCode = "472906";

// The careful player stakes a little and looks at every hand; the bold one
// stakes high and gambles every win.
constexpr std::array kCarefulKeys = {
    kKeySpace,  kKeySpace,      kKeySpace,  kKeyEnter,      kKeyEnter,  kKeyEnter, kKeyBackspace,
    kKeyDigit1, kKeyDigit1 + 1, kKeyDigit3, kKeyDigit1 + 3, kKeyDigit5, 97,        kKeyLetterA};
constexpr std::array kBoldTail = {kKeyEnter,  kKeyEnter,  kKeySpace,  kKeyEnter,    kKeyDigit3,
                                  kKeyDigit5, kKeyDigit5, kKeyDigit1, kKeyBackspace};
// A bold pick is Space in 40 of 49 draws; the other nine picks come from kBoldTail.
constexpr unsigned kBoldSpaces = 40;

class Soaker {
public:
    Soaker(int run, std::uint64_t seed, const std::vector<StateProperty>& properties, bool journal)
        : run_(run),
          journal_(journal),
          choices_{seed},
          folder_("quibo-soak-"),
          checker_(folder_.path, properties, journal) {
        Launch first;
        // The machine's own random source is seeded from the players' first draw, so one seed
        // fixes both.
        first.rngState = choices_.Next();
        totals_.games = 1;
        Relaunch(first);
    }

    bool Failed() const { return failure_.has_value(); }
    const Totals& Counts() {
        // The number of hands is read from the checker when the totals are asked for, not counted
        // step by step.
        totals_.hands = checker_.Hands();
        return totals_;
    }
    std::optional<Failure>& TakeFailure() { return failure_; }

    void Step() {
        ++totals_.steps;
        // Out of 1000: draws 0-3 visit the dialog, 4-5 quit and resume, and 6-8 set the clock.
        // Draws 9-11 crash when there is a journal and otherwise fall through to keys. Keys take
        // the draws up to 339, and ticks take the rest.
        unsigned choice = Draw(1000);
        if (choice < 4) {
            VisitDialog();
        } else if (choice < 6) {
            QuitAndResume();
        } else if (choice < 9) {
            // This sets the clock somewhere from 86399.00 to 86399.99 seconds.
            Do({ActionKind::Clock, 0, 86399.0 + Draw(100) / 100.0});  // midnight comes
        } else if (choice < 12 && journal_) {
            // Taken from the keys' share, so that a soak without a journal plays as before.
            ++totals_.crashes;
            Do({ActionKind::Crash});
        } else if (choice < 340) {
            Do({ActionKind::Key, PlayersKey()});
        } else {
            // A tick action runs 1 to 40 ticks.
            Do({ActionKind::Tick, static_cast<int>(1 + Draw(40))});
        }
        if (Failed()) return;
        // A game that ended is relaunched at once. A dead-end check runs only every
        // kStepsBetweenDeadEndChecks steps in which the game did not end.
        if (checker_.Ended()) {
            ++totals_.games;  // the game ended: the player starts the program again
            Relaunch(checker_.NextLaunch());
        } else if (totals_.steps % kStepsBetweenDeadEndChecks == 0) {
            Fail(checker_.CheckNoDeadEnd());
        }
    }

private:
    unsigned Draw(unsigned outcomes) { return static_cast<unsigned>(choices_.Next() % outcomes); }

    int PlayersKey() {
        // The players take turns every 5000 steps: steps 1-4999 are careful, 5000-9999 are bold,
        // and so on.
        if ((totals_.steps / kStepsAPlayerTurn) % 2 == 0)
            return kCarefulKeys[Draw(kCarefulKeys.size())];
        unsigned pick = Draw(kBoldSpaces + kBoldTail.size());
        return pick < kBoldSpaces ? kKeySpace : kBoldTail[pick - kBoldSpaces];
    }

    // Runs and keeps the action; false once a property broke.
    bool Do(Action action) {
        if (Failed()) return false;
        std::optional<Violation> violation = checker_.Run(action);
        // The action is kept even when it broke a property, so the failure's list ends with the
        // action that showed it.
        actions_.push_back(action);
        Fail(std::move(violation));
        return !Failed();
    }

    void Fail(std::optional<Violation> violation) {
        if (violation)
            failure_ = Failure{std::move(*violation), run_, totals_.steps, launch_, actions_};
    }

    // The program started again; what a replay needs begins here, unless
    // the money did not come back, which the inputs before the Esc show.
    void Relaunch(const Launch& launch) {
        std::optional<Violation> violation = checker_.Start(launch);
        // A resume violation keeps the old launch and its actions, because only the inputs before
        // the Esc can show it.
        if (!violation || violation->property != kResume) {
            launch_ = launch;
            actions_.clear();
        }
        Fail(std::move(violation));
    }

    void QuitAndResume() {
        // The restart is skipped when the Esc broke a property or the program did not quit.
        if (!Do({ActionKind::Key, kKeyEsc}) || !checker_.QuitWithEsc()) return;
        ++totals_.restarts;
        Relaunch(checker_.NextLaunch());
    }

    // F10, random typing and clicks, then out.
    void VisitDialog() {
        ++totals_.dialogVisits;
        if (!Do({ActionKind::Key, kKeyF10})) return;
        // The visit gives at most 8 inputs, and it stops early once the dialog closes or the game
        // ends.
        for (int input = 0; input < 8 && checker_.DialogOpen() && !checker_.Ended(); ++input) {
            switch (Draw(8)) {
                case 0:
                    // Types each character of the access code as its own dialog key.
                    for (char c : kAccessCode)
                        Do({ActionKind::DialogKey, c});
                    break;
                case 1:
                    Do({ActionKind::DialogKey, static_cast<int>('0' + Draw(10))});
                    break;
                case 2:
                    Do({ActionKind::DialogKey, static_cast<int>('a' + Draw(26))});
                    break;
                case 3:
                    Do({ActionKind::DialogKey, kKeyEnter});
                    break;
                case 4:
                    Do({ActionKind::DialogKey, kKeyEsc});
                    break;
                case 5:
                    Do({ActionKind::DialogOk});
                    break;
                case 6:
                    Do({ActionKind::Tick, static_cast<int>(1 + Draw(5))});
                    break;
                default:
                    Do({ActionKind::DialogKey, kKeyBackspace});
                    break;
            }
        }
        // The visit always ends with a cancel, whatever state the dialog was left in.
        Do({ActionKind::DialogCancel});
    }

    int run_;
    bool journal_;
    SplitMix64 choices_;  // the players' choices; the machine draws from its own source
    TempFolder folder_;
    Checker checker_;
    Totals totals_;
    Launch launch_;
    std::vector<Action> actions_;  // since the program's last start
    std::optional<Failure> failure_;
};

}  // namespace

void Totals::Add(const Totals& other) {
    steps += other.steps;
    games += other.games;
    restarts += other.restarts;
    crashes += other.crashes;
    dialogVisits += other.dialogVisits;
    hands += other.hands;
}

RunResult SoakRun(int run, std::uint64_t seed, std::uint64_t steps,
                  const std::vector<StateProperty>& properties, bool journal,
                  std::atomic<std::uint64_t>& stepsDone, const std::function<bool()>& stopped) {
    Soaker soaker(run, seed, properties, journal);
    std::uint64_t reported = 0;
    // The loop ends at the first failure, after `steps` steps, or when `stopped()` answers true.
    for (std::uint64_t step = 1; step <= steps && !soaker.Failed(); ++step) {
        soaker.Step();
        if (step % kStepsBetweenReports != 0) continue;
        // Progress is added every kStepsBetweenReports steps, and `stopped()` is asked only at
        // those points.
        stepsDone += step - reported;
        reported = step;
        if (stopped()) break;
    }
    RunResult result{soaker.Counts(), std::move(soaker.TakeFailure())};
    // Adds the steps run since the last report, which that batching left out.
    stepsDone += result.totals.steps - reported;
    return result;
}

}  // namespace quibo::soak
