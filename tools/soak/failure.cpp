#include "tools/soak/failure.h"

#include "tools/soak/shrink.h"
#include "tools/temp_folder.h"

namespace quibo::soak {
namespace {

struct Rerun {
    Violation violation;
    std::vector<Action> actions;  // those run until it showed
};

// A dead end is looked for after every input, as it may show before the run's
// next look; a trial costs a copy of the machine, so only when it is the target.
// Each rerun has a folder of its own: a journal left by the last one would be
// recovered by the next.
std::optional<Rerun> RunAgain(const Launch& launch, const std::vector<Action>& actions,
                              const std::vector<StateProperty>& properties, bool deadEnds,
                              bool journal) {
    TempFolder folder("quibo-soak-shrink-");
    Checker checker(folder.path, properties, journal);
    std::vector<Action> ran;
    auto failed = [&](std::optional<Violation> violation) -> std::optional<Rerun> {
        if (violation) return Rerun{std::move(*violation), std::move(ran)};
        return std::nullopt;
    };
    if (auto rerun = failed(checker.Start(launch))) return rerun;
    for (Action action : actions) {
        if (checker.Ended()) break;
        auto violation = checker.Run(action);
        ran.push_back(action);
        if (!violation && deadEnds) violation = checker.CheckNoDeadEnd();
        if (auto rerun = failed(std::move(violation))) return rerun;
    }
    if (checker.QuitWithEsc()) return failed(checker.Start(checker.NextLaunch()));
    return std::nullopt;
}

}  // namespace

Failure Shrunk(Failure failure, const std::vector<StateProperty>& properties) {
    failure.unshrunkActions = failure.actions.size();
    bool deadEnds = failure.violation.property == kDeadEnd;
    // The journal never changes the machine: it is needed only to recover from a crash.
    bool journal = HoldsACrash(failure.actions);
    auto stillFails =
        [&](const std::vector<Action>& candidate) -> std::optional<std::vector<Action>> {
        auto rerun = RunAgain(failure.launch, candidate, properties, deadEnds, journal);
        if (!rerun || rerun->violation.property != failure.violation.property) return std::nullopt;
        return std::move(rerun->actions);
    };
    // A rerun may fail sooner than the run did: that much is enough.
    auto ran = stillFails(failure.actions);
    failure.reproduced = ran.has_value();
    if (!ran) return failure;
    failure.actions = Shrink(std::move(*ran), stillFails);
    if (auto rerun = RunAgain(failure.launch, failure.actions, properties, deadEnds, journal))
        failure.violation = rerun->violation;
    return failure;
}

}  // namespace quibo::soak
