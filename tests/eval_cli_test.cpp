// quibo-cli eval: its output lines and its refusals.
#include <gtest/gtest.h>

#include <sstream>

#include "tools/eval.h"

namespace quibo {
namespace {

TEST(EvalCommand, PrintsClassAndMarksPerHand) {
    std::ostringstream out, err;
    EXPECT_EQ(RunEval({"Jk 3S 3C 9D 9H", "6S 6C 2D 9H QS", "th jh qh kh ah"}, out, err), 0);
    // One line a hand: its class, then a 0 or 1 for each position; the sixes pair marks only
    // positions 1 and 2 and is class 0, as sixes pay nothing.
    EXPECT_EQ(out.str(), "6 11111\n0 11000\n8 11111\n");
    EXPECT_EQ(err.str(), "");
}

TEST(EvalCommand, StopsAtTheFirstBadLineNamingIt) {
    const std::pair<std::string, std::string> bad[] = {
        {"AS AS 2C 3D 4H", "twice"},
        {"XX 2C 3D 4H 5S", "XX"},
        {"2C 3D 4H 5S", "4"},
        {"2C 3D 4H 5S 6S 7S", "more"},
        {"1S 2C 3D 4H 5S", "1S"},
        {"", "0"},
        {std::string(1 << 20, 'Q') + "S 2C 3D 4H 5S", "QQQ…"},
    };
    // Every bad line comes second: the five of a kind before it is printed as class 9, the hand
    // after it never is, and the exit code is 2.
    for (const auto& [hand, reason] : bad) {
        std::istringstream in(std::string("Jk Jk 4S 4C 4D\n") + hand + "\n2S 3C 4D 5H 7S\n");
        std::ostringstream out, err;
        EXPECT_EQ(RunEval(in, out, err), 2) << hand;
        EXPECT_EQ(out.str(), "9 11111\n") << hand;
        EXPECT_NE(err.str().find("line 2:"), std::string::npos) << err.str().substr(0, 200);
        EXPECT_NE(err.str().find(reason), std::string::npos) << err.str().substr(0, 200);
        // Even a token a megabyte long is named cut down to "QQQ…", keeping the message under 200
        // bytes.
        EXPECT_LT(err.str().size(), 200u) << "a message for a person";
    }
}

TEST(EvalCommand, JokersMayRepeatAndCaseDoesNotMatter) {
    std::string error;
    // "jK" and "JK" are both jokers (0); "10s" and "tC" are tens, giving 10 and 23; "aH" is 40.
    auto cards = ParseHand("jK JK 10s tC aH", error);
    ASSERT_TRUE(cards) << error;
    EXPECT_EQ(*cards, (HandCards{0, 0, 10, 23, 40}));
}

}  // namespace
}  // namespace quibo
