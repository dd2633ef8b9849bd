// quibo-cli rng on the command line: what it refuses, and the raw stream's
// bytes, repeatability and quiet end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cli_run.h"
#include "tools/rng/machine_draws.h"

namespace quibo::testing {
namespace {

TEST(RngCommandLine, RefusesWhatMakesNoSense) {
    const std::pair<const char*, const char*> cases[] = {
        {"rng", "--raw or --cards"},
        {"rng --raw --cards", "excludes"},
        {"rng --cards --count 3", "--count requires --raw"},
        {"rng --raw --deals 5000", "--deals requires --cards"},
        {"rng --raw --json", "--json requires --cards"},
        {"rng --cards --deals 10", "1000"},
        {"rng --raw --count 0", "--count"},
    };
    for (const auto& [args, said] : cases) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.code, 2) << args;
        EXPECT_EQ(run.out, "") << args;
        EXPECT_NE(run.err.find(said), std::string::npos) << args << ": " << run.err;
    }
}

std::vector<std::uint64_t> Words(const std::string& bytes) {
    std::vector<std::uint64_t> words(bytes.size() / 8);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        words[i / 8] |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * (i % 8));
    return words;
}

TEST(RngCommandLine, RawStreamIsTheDrawsOutputsLittleEndian) {
    const CliRun run = RunCli("rng --raw --seed 5 --count 100");
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(run.out.size(), 800u);
    // The same hands played in process: the outputs a deal and a draw draw from.
    std::vector<std::uint64_t> drawn;
    DrawingPlatform platform(5);
    platform.onOutput = [&](std::uint64_t output) { drawn.push_back(output); };
    GameState s;
    for (std::uint64_t hand = 0; drawn.size() < 100; ++hand) {
        DealHand(s, platform);
        DrawHand(s, platform, RotatingHolds(hand));
    }
    drawn.resize(100);
    EXPECT_EQ(Words(run.out), drawn);
}

TEST(RngCommandLine, ASeedRepeatsTheStreamAndTheRealSourceNever) {
    const auto stream = [](const std::string& seed) {
        return RunCli("rng --raw --count 64 " + seed).out;
    };
    EXPECT_EQ(stream("--seed 9"), stream("--seed 9"));
    EXPECT_NE(stream("--seed 9"), stream("--seed 10"));
    EXPECT_NE(stream(""), stream(""));
}

TEST(RngCommandLine, AReaderThatStopsEndsTheStreamQuietly) {
    TempFolder folder;
    const std::string err = (folder.path / "err").string();
    // pipefail: the pipeline's code is the stream's own when the reader's is 0.
    const int code = std::system((std::string("bash -c 'set -o pipefail; ") + QUIBO_CLI +
                                  " rng --raw 2>" + err + " | head -c 100000 >/dev/null'")
                                     .c_str());
    EXPECT_EQ(WEXITSTATUS(code), 0);
    EXPECT_EQ(FileText(err), "");
}

TEST(RngCommandLine, RefusesToWriteBytesToATerminal) {
    // script(1) gives the program a terminal for standard output.
    const int code = std::system(
        (std::string("script -qec '") + QUIBO_CLI + " rng --raw --count 4' /dev/null >/dev/null")
            .c_str());
    EXPECT_EQ(WEXITSTATUS(code), 2);
}

}  // namespace
}  // namespace quibo::testing
