// The quick seed sequence must write exactly what std::seed_seq writes, or
// every re-seeded stream (and each figure measured on one) would change.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "random/seed_words.h"

namespace quibo {
namespace {

TEST(SeedWords, WritesWhatTheStandardSeedSequenceWrites) {
    std::mt19937 inputs(7);
    // Table sizes on each side of the sequence's steps (7, 39, 68, 623), the
    // generator's own 624, and input counts from none to the most.
    const std::size_t tableSizes[] = {1, 2, 3, 6, 7, 38, 39, 67, 68, 622, 623, 624, 700};
    for (std::size_t n : tableSizes) {
        for (std::size_t count = 0; count <= SeedWords::kMostWords; ++count) {
            SCOPED_TRACE(testing::Message() << n << " words from " << count);
            std::vector<std::uint32_t> words(count);
            for (auto& w : words)
                w = inputs();
            std::seed_seq standard(words.begin(), words.end());
            std::vector<std::uint32_t> expected(n), actual(n);
            standard.generate(expected.begin(), expected.end());
            SeedWords(words.data(), count).generate(actual.data(), actual.data() + n);
            ASSERT_EQ(actual, expected);
        }
    }
}

TEST(SeedWords, SeedsTheGeneratorAsTheStandardSequenceDoes) {
    const std::vector<std::uint32_t> words = {1, 2, 3, 0xFFFFFFFF, 0, 42, 7, 9, 11, 13};
    std::seed_seq standard(words.begin(), words.end());
    SeedWords quick(words.data(), words.size());
    std::mt19937_64 expected(standard), actual(quick);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(actual(), expected());
}

TEST(SeedWords, RefusesMoreWordsThanItHolds) {
    const std::vector<std::uint32_t> words(SeedWords::kMostWords + 1);
    EXPECT_THROW(SeedWords(words.data(), words.size()), std::length_error);
}

}  // namespace
}  // namespace quibo
