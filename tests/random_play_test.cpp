// Long random play through the real key handler and tick, every input checked
// by the soak's properties (tools/soak): a ledger of the money, the invariants
// of the hand, the pictures and labels, Esc and resume, and no dead ends.
#include <gtest/gtest.h>

#include "tools/soak/soak.h"

namespace quibo::testing {
namespace {

TEST(RandomPlay, LedgerInvariantsAndNoDeadEnds) {
    soak::SoakOptions options;
    options.steps = 150000;
    options.seed = 424242;
    soak::SoakResult result = soak::Soak(options);
    ASSERT_FALSE(result.failure) << result.failure->violation.property << ": "
                                 << result.failure->violation.detail;
    EXPECT_GT(result.totals.dialogVisits, 100u);
    EXPECT_GT(result.totals.restarts, 100u);
    RecordProperty("games", static_cast<int>(result.totals.games));
}

}  // namespace
}  // namespace quibo::testing
