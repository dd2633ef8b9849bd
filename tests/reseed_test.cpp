// Re-seeding the machine's generator: what goes in decides the stream, the
// system's entropy keeps apart machines whose clocks read alike, and a
// missing entropy leaves the clocks to decide as before.
#include <gtest/gtest.h>

#include <array>

#include "random/random_source.h"

namespace quibo {
namespace {

// The braced list is evaluated left to right, so the array holds the first four outputs in the
// order they were drawn. Comparing four words instead of one keeps a single chance match from
// passing as the same stream.
std::array<std::uint64_t, 4> FirstOutputs(RandomSource& source) {
    return {source.Next(), source.Next(), source.Next(), source.Next()};
}

// The two entropies differ only in the lowest bit of their second word, so the first case shows
// that a one-bit change in entropy separates two streams.
constexpr std::array<std::uint64_t, 2> kEntropy = {0x0123456789ABCDEF, 0xFEDCBA9876543210};
constexpr std::array<std::uint64_t, 2> kOtherEntropy = {0x0123456789ABCDEF, 0xFEDCBA9876543211};

// Each case reseeds two fresh sources with its two readings and compares their first four outputs.
struct ReseedCase {
    const char* what;
    SeedReadings first;
    SeedReadings second;
    int firstDrawsBefore;  // outputs the first source drew before its re-seed
    // Whether the two four-output arrays must be equal.
    bool sameStream;
};

TEST(Reseed, TheReadingsAndTheStreamSoFarDecideTheDeals) {
    const ReseedCase cases[] = {
        {"same clocks, other entropy: machines started together differ",
         {1'700'000'000'000'000'000, 42, kEntropy}, {1'700'000'000'000'000'000, 42, kOtherEntropy},
         0, false},
        {"same clocks and entropy: the same deals", {5, 6, kEntropy}, {5, 6, kEntropy}, 0, true},
        {"no entropy to be had: the clocks alone decide", {5, 6, {}}, {5, 6, {}}, 0, true},
        {"entropy on one machine only", {5, 6, kEntropy}, {5, 6, {}}, 0, false},
        {"steady clocks a nanosecond apart", {5, 6, {}}, {5, 7, {}}, 0, false},
        {"the high half of the wall clock counts", {5, 6, {}}, {5 + (1ULL << 32), 6, {}}, 0, false},
        {"one draw further along: its own output goes in", {5, 6, kEntropy}, {5, 6, kEntropy}, 1,
         false},
    };
    for (const ReseedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both sources are default-constructed, so any difference comes only from the draws before
        // the reseed and from the readings.
        RandomSource first, second;
        // Drawing before the reseed shows that the reseed starts from the state the source has
        // reached, not from the readings alone.
        for (int i = 0; i < c.firstDrawsBefore; ++i)
            first.Next();
        first.Reseed(c.first);
        second.Reseed(c.second);
        EXPECT_EQ(FirstOutputs(first) == FirstOutputs(second), c.sameStream);
    }
}

TEST(Reseed, TheSystemGivesEntropyThatDiffersEachTime) {
    // These are the system's real readings, read twice in a row.
    const SeedReadings first = ReadSeedReadings();
    const SeedReadings second = ReadSeedReadings();
    // ASSERT stops here if either entropy is empty, before the dereferences on the next line.
    ASSERT_TRUE(first.entropy && second.entropy);
    EXPECT_NE(*first.entropy, *second.entropy);
    // LE, not LT: two reads in a row may land on the same steady-clock tick.
    EXPECT_LE(first.steadyClock, second.steadyClock);
}

// The cases trace output >> 11 scaled by 2^-53: 0x800 >> 11 = 1 gives 2^-53, and the all-ones
// output gives (2^53 - 1) * 2^-53, so a fraction never reaches 1.
TEST(Reseed, AFractionIsTheOutputsTop53Bits) {
    const struct {
        std::uint64_t output;
        double fraction;
    } cases[] = {
        {0, 0.0},
        {0x7FF, 0.0},  // the low 11 bits are dropped
        {0x800, 0x1.0p-53},
        {0x8000000000000000, 0.5},
        {~std::uint64_t{0}, 1 - 0x1.0p-53},
    };
    // Exact equality works because every expected value is exactly representable as a double.
    for (const auto& c : cases)
        EXPECT_EQ(FractionOf(c.output), c.fraction) << std::hex << c.output;
}

}  // namespace
}  // namespace quibo
