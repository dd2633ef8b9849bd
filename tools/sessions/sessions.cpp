/*
 * Plays the sessions. Each run gets its own HandPlayer, seeded from the option seed and its index.
 * It plays hands until the game ends or mostHands is reached, recording the money path and the
 * returns of full-stake hands. PlaySessions shares the run indices among threads through an atomic
 * counter, and each run writes only its own slot.
 */
#include "tools/sessions/sessions.h"

#include <atomic>

#include "core/game_facts.h"
#include "tools/parallel.h"

namespace quibo {

void MoneyPath::Add(std::uint64_t hand, Money value) {
    // Only hands on the stride are kept: at stride 4, hands 4, 8 and 12 are kept and 5 to 7
    // dropped.
    if (hand % stride != 0) return;
    money.push_back(value);
    if (money.size() <= kPathPoints) return;
    // Every other point goes: the path keeps its shape at half the detail.
    std::vector<Money> kept;
    // 257 points at hands 0, s, 2s ... become 129 at hands 0, 2s, 4s; the last kept hand, 256s, is
    // on the new grid.
    for (std::size_t i = 0; i < money.size(); i += 2)
        kept.push_back(money[i]);
    money.swap(kept);
    stride *= 2;
}

namespace {

std::uint64_t RunSeed(std::uint64_t seed, std::uint64_t run) {
    // Mixing the run number into the seed and passing it through SplitMix64 gives each run its own
    // seed, whichever thread plays it.
    SplitMix64 mix{seed ^ (run * 0xD1B54A32D192ED03ULL)};
    return mix.Next();
}

RunRecord PlayRun(const SessionsOptions& options, std::uint64_t run) {
    HandPlayer player(options.policy, RunSeed(options.seed, run));
    GameState& s = player.State();
    s.credit = options.start;
    RunRecord record;
    // The stake on the table still counts as the player's money.
    auto money = [&s] { return s.credit + s.stake; };
    record.path.Add(0, money());
    while (!player.Ended() && record.hands < options.mostHands) {
        const Money before = money();
        const HandOutcome hand = player.PlayHand();
        record.hands += 1;
        record.path.Add(record.hands, money());
        // Only full-stake hands feed the return, because a short stake pays from the payouts of
        // that smaller stake.
        if (hand.staked == options.policy.stake) {
            // What came back is the change in money plus the stake: stake 5, with 100 before and
            // 110 after, gives 15.
            const long double paid = static_cast<long double>(money() - before + hand.staked);
            record.fullHands += 1;
            record.fullStaked += hand.staked;
            record.fullPaid += paid;
            record.fullPaidSquares += paid * paid;
        }
    }
    record.last = money();
    record.seconds = player.MachineSeconds();
    // A run stopped by mostHands keeps Ending::Unfinished.
    if (player.Ended())
        record.ending = record.last >= kCreditCeiling ? Ending::Ceiling : Ending::Broke;
    return record;
}

}  // namespace

std::vector<RunRecord> PlaySessions(const SessionsOptions& options,
                                    const std::function<void(std::uint64_t)>& progress) {
    std::vector<RunRecord> records(options.sessions);
    std::atomic<std::uint64_t> next{0}, done{0};
    RunInParallel(
        options.threads,
        [&](int) {
            try {
                // next++ hands each index to exactly one thread.
                for (std::uint64_t run; (run = next++) < options.sessions;) {
                    records[run] = PlayRun(options, run);
                    done += 1;
                }
            } catch (...) {
                // Once next is past the last run, each other thread's next fetch fails the loop
                // test.
                next = options.sessions;  // the other threads stop after their run
                throw;
            }
        },
        [&] {
            // Reports the runs finished so far.
            if (progress) progress(done);
        });
    return records;
}

}  // namespace quibo
