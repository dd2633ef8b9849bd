// The soak's shrinking and its report: a planted property must come back as
// a short replay script that shows the violation again under replay.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "control/key_codes.h"
#include "core/double_up_states.h"
#include "temp_folder.h"
#include "tools/replay.h"
#include "tools/soak/report.h"
#include "tools/soak/shrink.h"
#include "tools/soak/soak.h"

namespace quibo::testing {
namespace {

using soak::Action;
using soak::ActionKind;

// An action's code holds the key code for a key and the count of ticks for a tick burst.
Action Key(int code) {
    return {ActionKind::Key, code};
}
Action Ticks(int count) {
    return {ActionKind::Tick, count};
}

// A failure that shows once its condition holds on a prefix: the prefix is
// what a rerun that stops at the violation would return.
using Condition = std::function<bool(const std::vector<Action>&)>;
// Returns the shortest prefix, from empty upward, on which the condition holds, or nothing when
// none does, so the shrinker gets back what a rerun stopping at the violation would return.
soak::StillFails FailsOnceTrue(Condition condition) {
    return [condition](const std::vector<Action>& actions) -> std::optional<std::vector<Action>> {
        for (std::size_t n = 0; n <= actions.size(); ++n) {
            std::vector<Action> prefix(actions.begin(), actions.begin() + n);
            if (condition(prefix)) return prefix;
        }
        return std::nullopt;
    };
}

// The second key counts only after an earlier first key; checking it before marking the first
// keeps one action from counting as both when the codes match.
bool KeyThenKey(const std::vector<Action>& actions, int first, int second) {
    bool seen = false;
    for (const Action& a : actions) {
        if (a.kind == ActionKind::Key && a.code == second && seen) return true;
        if (a.kind == ActionKind::Key && a.code == first) seen = true;
    }
    return false;
}

int TotalTicks(const std::vector<Action>& actions) {
    int ticks = 0;
    for (const Action& a : actions)
        if (a.kind == ActionKind::Tick) ticks += a.code;
    return ticks;
}

// Every third action is a burst of 1 to 40 ticks, the rest keys 60 to 89, so keys 3 and 7 appear
// only where the test plants them.
std::vector<Action> Noise(int length) {
    std::vector<Action> actions;
    for (int i = 0; i < length; ++i)
        actions.push_back(i % 3 == 0 ? Ticks(1 + i % 40) : Key(60 + i % 30));
    return actions;
}

TEST(SoakShrink, LeavesFewestInputsThatStillFail) {
    // Key 3 goes in early and key 7 late, so the two-key condition needs both and nothing between
    // them.
    std::vector<Action> noisy = Noise(300);
    noisy.insert(noisy.begin() + 37, Key(3));
    noisy.insert(noisy.begin() + 251, Key(7));
    // No burst exceeds 40 ticks, so 45 ticks need two bursts; the third case needs the two keys
    // plus one burst of at least 30, three inputs.
    struct Case {
        const char* name;
        Condition fails;
        std::size_t fewest;
    } cases[] = {
        {"two keys in order", [](const auto& a) { return KeyThenKey(a, 3, 7); }, 2},
        {"enough ticks", [](const auto& a) { return TotalTicks(a) >= 45; }, 2},
        {"a key after enough ticks",
         [](const auto& a) { return KeyThenKey(a, 3, 7) && TotalTicks(a) >= 30; }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soak::StillFails stillFails = FailsOnceTrue(c.fails);
        std::vector<Action> shrunk = soak::Shrink(noisy, stillFails);
        ASSERT_TRUE(c.fails(shrunk));
        EXPECT_EQ(shrunk.size(), c.fewest);
        // The result must be minimal: dropping any one input, or halving any burst of two or more
        // ticks, must stop the failure.
        for (std::size_t i = 0; i < shrunk.size(); ++i) {
            std::vector<Action> without = shrunk;
            without.erase(without.begin() + i);
            EXPECT_FALSE(stillFails(without)) << "input " << i << " could go too";
            if (shrunk[i].kind != ActionKind::Tick || shrunk[i].code < 2) continue;
            std::vector<Action> halved = shrunk;
            halved[i].code /= 2;
            EXPECT_FALSE(stillFails(halved)) << "tick burst " << i << " could be halved";
        }
    }
}

// A property the machine does not have: no double-up is ever armed.
soak::SoakOptions PlantedOptions() {
    soak::SoakOptions options;
    options.steps = 40000;
    options.seed = 5;
    options.threads = 2;
    // A property returns text describing the violation, or an empty string while it holds.
    options.properties.push_back({"planted", [](const Machine& m) {
                                      return m.state.doubleUpState == kDoubleUpArmed
                                                 ? std::string("a double-up is armed")
                                                 : std::string();
                                  }});
    return options;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The soak runs until the planted property breaks; its shrunk actions must replay the failure and
// be fewer than the unshrunk ones.
TEST(SoakReport, APlantedViolationComesBackAsAShortReplay) {
    soak::SoakOptions options = PlantedOptions();
    soak::SoakResult result = soak::Soak(options);
    ASSERT_TRUE(result.failure);
    const soak::Failure& failure = *result.failure;
    EXPECT_EQ(failure.violation.property, "planted");
    EXPECT_TRUE(failure.reproduced);
    EXPECT_LT(failure.actions.size(), failure.unshrunkActions);
    EXPECT_LE(failure.actions.size(), 12u) << "a win and an arming key are all it takes";

    TempFolder out;
    // The failure is written as a replay script with a save folder, and the one command printed
    // replays the script from that folder.
    soak::FailureFiles files = soak::WriteFailure(options, failure, out.path);
    std::string script = ReadText(files.script);
    EXPECT_NE(script.find("# planted: a double-up is armed"), std::string::npos) << script;
    ASSERT_EQ(files.commands.size(), 1u);
    EXPECT_EQ(files.commands[0], "quibo-cli replay --save-dir " + files.saveFolder.string() + " " +
                                     files.script.string());

    // The script is replayed in process against the same save folder; each callback overwrites
    // armed, so the value left comes from the callback's last call.
    std::istringstream in(script);
    std::ostringstream printed, errors;
    int armed = -1;
    int code = RunReplay(in, printed, errors, files.saveFolder,
                         [&](const Machine& m) { armed = m.state.doubleUpState; });
    ASSERT_EQ(code, 0) << errors.str();
    EXPECT_EQ(armed, kDoubleUpArmed) << "the replay ends where the property broke\n" << script;

    // The summary must count the one violation and name its property.
    nlohmann::ordered_json summary = soak::SummaryJson(options, result, 1.0, &files);
    EXPECT_EQ(summary["violations"], 1);
    EXPECT_EQ(summary["violation"]["property"], "planted");
}

// The runs' seeds come from the seed and the run's number, and a failure
// stops only the runs after its own: the same soak finds the same failure.
TEST(Soak, TheSameSoakFindsTheSameFailure) {
    // Two soaks from the same options must stop at the same run and step and produce the same
    // replay script.
    soak::SoakOptions options = PlantedOptions();
    soak::SoakResult first = soak::Soak(options);
    soak::SoakResult second = soak::Soak(options);
    ASSERT_TRUE(first.failure && second.failure);
    EXPECT_EQ(first.failure->run, second.failure->run);
    EXPECT_EQ(first.failure->step, second.failure->step);
    EXPECT_EQ(soak::ReplayScript(first.failure->launch, first.failure->actions, {}),
              soak::ReplayScript(second.failure->launch, second.failure->actions, {}));
}

}  // namespace
}  // namespace quibo::testing
