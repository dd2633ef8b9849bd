// A message's form filled with its values, as the replay and the logs read it.
#include <gtest/gtest.h>

#include "core/lettered_message.h"

namespace quibo {
namespace {

struct FillCase {
    const char* form;
    std::vector<std::string> values;
    const char* filled;
};

TEST(LetteredMessage, FillsEachPlaceWithItsValueInOnePass) {
    const FillCase cases[] = {
        {"The credit could not be saved to %1: %2.",
         {"a.sav", "Disk full"},
         "The credit could not be saved to a.sav: Disk full."},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"a value's own %1 stays: %1", {"%2"}, "a value's own %2 stays: %2"},
        {"no value for %3, 50% off, %", {"x"}, "no value for %3, 50% off, %"},
        {"no places", {}, "no places"},
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(FillForm(c.form, c.values), c.filled) << c.form;
}

}  // namespace
}  // namespace quibo
