// quibo-cli's command line: what it refuses, and that it says so, and what
// its options take, in words a person can use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"

namespace quibo::testing {
namespace {

struct Refusal {
    std::string args;
    // Fragments checked with find, so their order in the message does not matter.
    std::vector<std::string> said;  // each somewhere in the message
};

TEST(CommandLine, RefusesWithOneShortMessageThatSaysWhatIsAllowed) {
    TempFolder folder;
    // Single quotes keep the folder one shell word, since RunCli passes the arguments through the
    // shell; the `<` cases redirect a folder into standard input.
    const std::string dir = "'" + folder.path.string() + "'";
    // Zero, one past the top and the largest 64-bit value are all refused with this same range.
    const std::string hands = "1 to 1000000000000";
    const Refusal cases[] = {
        {"simulate --hands 0", {hands}},
        {"simulate --hands 1000000000001", {hands}},
        {"simulate --hands 18446744073709551615", {hands}},
        {"simulate --policy 1", {"{none,suggested}"}},
        {"simulate --double-up 0", {"{big,never,small}"}},
        {"analyze --strategy fast", {"{machine,optimal}"}},
        {"frobnicate", {"unknown command 'frobnicate'", "replay", "eval", "simulate", "analyze"}},
        {"replay " + dir, {"cannot read script", "folder"}},
        {"replay < " + dir, {"cannot read standard input", "folder"}},
        {"eval < " + dir, {"cannot read standard input", "folder"}},
    };
    // Every refusal must exit 2, print nothing on standard output, name each expected fragment,
    // stay under 200 bytes and contain no "->" anywhere in its message.
    for (const Refusal& c : cases) {
        CliRun run = RunCli(c.args);
        EXPECT_EQ(run.code, 2) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
        for (const std::string& words : c.said)
            EXPECT_NE(run.err.find(words), std::string::npos) << c.args << ": " << run.err;
        EXPECT_LT(run.err.size(), 200u) << c.args << ": " << run.err;
        EXPECT_EQ(run.err.find("->"), std::string::npos) << c.args << ": " << run.err;
    }
}

// Help exits 0 and shows each default after "=", with the choices in braces before it.
TEST(CommandLine, HelpShowsTheDefaultsAndTheNamesOfTheChoices) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"simulate --help",
         {"=100000", "{none,suggested}=suggested", "{big,never,small}=never", "=3",
          "1000000000000"}},
        {"analyze --help", {"{machine,optimal}=machine", "--stake INT:INT in [1 - 150]=1"}},
        {"replay --help", {"SCRIPT TEXT=-"}},
    };
    for (const auto& [args, shown] : cases) {
        CliRun run = RunCli(args);
        EXPECT_EQ(run.code, 0) << args;
        for (const std::string& text : shown)
            EXPECT_NE(run.out.find(text), std::string::npos) << args << ": " << run.out;
        // No "->" in help output either.
        EXPECT_EQ(run.out.find("->"), std::string::npos) << args << ": " << run.out;
    }
}

}  // namespace
}  // namespace quibo::testing
