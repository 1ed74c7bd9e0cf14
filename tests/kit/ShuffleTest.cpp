/*
 * Checks a random byte filler and an array shuffler, both of which work in place and return a
 * reference to the caller's own vector. Empty input passes through both, and a single element
 * comes back as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "kit/Utility/Random/RandomEngine.h"
#include "kit/Utility/Shuffle/ShuffleArray.h"

using ORBA::Core::Utility::Random::RandomEngine;
using ORBA::Core::Utility::Shuffle::ShuffleArray;

namespace {

TEST(ShuffleTest, NextBytesFillsAndReturnsTheSameArray) {
    RandomEngine engine;
    std::vector<uint8_t> bytes(64, 0);
    EXPECT_EQ(&engine.NextBytes(bytes), &bytes);
    // Sixty-four random bytes practically never hold so few distinct values, while an untouched
    // buffer would hold just one, zero.
    EXPECT_GT(std::set<uint8_t>(bytes.begin(), bytes.end()).size(), 8u);
    std::vector<uint8_t> none;
    EXPECT_TRUE(engine.NextBytes(none).empty());
}

TEST(ShuffleTest, ShortArraysComeBackUnchanged) {
    ShuffleArray shuffle;
    std::vector<int> empty;
    EXPECT_EQ(&shuffle.Shuffle(empty), &empty);
    EXPECT_TRUE(empty.empty());
    std::vector<std::string> one{"solo"};
    EXPECT_EQ(shuffle.Shuffle(one), (std::vector<std::string>{"solo"}));
}

TEST(ShuffleTest, KeepsTheElementsAndReordersThem) {
    RandomEngine::SetGlobalSeed(1234);
    ShuffleArray shuffle;
    std::vector<int> sorted(20);
    for (int i = 0; i < 20; ++i) sorted[i] = i;
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 10; ++round) {
        std::vector<int> values = sorted;
        shuffle.Shuffle(values);
        std::vector<int> back = values;
        std::sort(back.begin(), back.end());
        EXPECT_EQ(back, sorted);
        orders.insert(values);
    }
    // With 20 elements a repeated order is practically impossible, so ten rounds should give ten
    // orders; the bound is loose.
    EXPECT_GT(orders.size(), 5u);
}

}  // namespace
