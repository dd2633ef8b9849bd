// quibo-cli holds: its report and its refusals.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/holds.h"

namespace quibo {
namespace {

TEST(HoldsCommand, RefusesABadHandNamingTheFault) {
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"AS AS 2C 3D 4H"}, "twice"},
        {{"2C", "3D", "4H", "5S"}, "4"},
        {{"2C 3D 4H 5S 6S 7S"}, "more"},
        {{"XX 2C 3D 4H 5S"}, "XX"},
        {{}, "0"},
    };
    for (const auto& [cards, reason] : bad) {
        std::ostringstream out, err;
        // A refusal returns 2, writes nothing to the report stream and names its cause: a repeated
        // card, four cards, more than five, an unreadable card or none at all. Cards may come as
        // one argument or as several.
        EXPECT_EQ(RunHolds(cards, 1, false, out, err), 2) << reason;
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find(reason), std::string::npos) << err.str();
    }
}

TEST(HoldsCommand, ReportsEveryHoldBestFirstWithTheMachinesMarked) {
    std::ostringstream table, json, err;
    // Five jokers at a stake of 20: the table must show the bonus line and the hold of all five,
    // marked as the machine's choice.
    ASSERT_EQ(RunHolds({"Jk", "Jk", "Jk", "Jk", "Jk"}, 20, false, table, err), 0) << err.str();
    EXPECT_NE(table.str().find("888 bonus 300"), std::string::npos) << table.str();
    EXPECT_NE(table.str().find("11111  Jk Jk Jk Jk Jk  800.0000000000  800  <- machine"),
              std::string::npos)
        << table.str();

    // The JSON report at a stake of 1 lists all 32 holds with exact fractions beside their decimal
    // values. Here the best hold, keeping the joker with the threes, differs from the machine's
    // hold of all five.
    ASSERT_EQ(RunHolds({"Jk 3S 3C 9D 9H"}, 1, true, json, err), 0) << err.str();
    auto report = nlohmann::json::parse(json.str());
    EXPECT_EQ(report["hand"], "Jk 3S 3C 9D 9H");
    ASSERT_EQ(report["holds"].size(), 32u);
    EXPECT_EQ(report["holds"][0]["returnExact"], "2411237/214461");
    EXPECT_EQ(report["holds"][0]["hold"], "11100");
    EXPECT_EQ(report["machine"], "11111");
    EXPECT_EQ(report["machineCostExact"], "266627/214461");
    EXPECT_DOUBLE_EQ(report["machineCost"].get<double>(), 266627.0 / 214461);
    // Of two holds alike, the chart keeps the higher cards.
    EXPECT_EQ(report["chart"]["hold"], "10011");
    EXPECT_EQ(report["chart"]["lineText"], "three of a kind");
    // A cost of 0 means the chart's hold, the joker with the nines, ties the best hold in value.
    EXPECT_EQ(report["chart"]["costExact"], "0");
}

}  // namespace
}  // namespace quibo
