/*
 * Splits the soak's steps over one run per thread and runs them in parallel. It then sums their
 * totals and shrinks the failure of the lowest-numbered failing run.
 */
#include "tools/soak/soak.h"

#include <atomic>
#include <climits>

#include "tools/parallel.h"
#include "tools/scripted_platform.h"

namespace quibo::soak {

SoakResult Soak(const SoakOptions& options, const std::function<void(std::uint64_t)>& progress) {
    int runs = options.threads;
    std::vector<RunResult> results(runs);
    std::atomic<std::uint64_t> stepsDone{0};
    std::atomic<int> lowestFailedRun{INT_MAX};
    RunInParallel(
        runs,
        [&](int run) {
            // Each run gets steps/runs, and the first steps%runs runs one more: 10 steps over 3
            // runs give 4, 3, 3.
            std::uint64_t steps =
                options.steps / runs + (static_cast<std::uint64_t>(run) < options.steps % runs);
            // Run i's seed: the (i+1)-th output of SplitMix64 seeded with the seed.
            std::uint64_t seed = SplitMix64{options.seed + 0x9E3779B97F4A7C15ULL * run}.Next();
            // A run stops early only once a lower-numbered run has failed, so runs below a failure
            // still finish.
            results[run] = SoakRun(run, seed, steps, options.properties, options.journal, stepsDone,
                                   [&] { return lowestFailedRun.load() < run; });
            if (!results[run].failure) return;
            int lowest = lowestFailedRun.load();
            // Lowers lowestFailedRun to this run unless a lower run is there; a failed exchange
            // reloads lowest and retries.
            while (run < lowest && !lowestFailedRun.compare_exchange_weak(lowest, run))
                continue;
        },
        [&] {
            if (progress) progress(stepsDone.load());
        });
    SoakResult soak;
    for (RunResult& result : results) {
        soak.totals.Add(result.totals);
        // Results are scanned in run order, so the failure kept is the lowest run's.
        if (!soak.failure && result.failure) soak.failure = std::move(result.failure);
    }
    if (soak.failure) soak.failure = Shrunk(std::move(*soak.failure), options.properties);
    return soak;
}

}  // namespace quibo::soak
