// The arena draw: a fresh uniform permutation at every round, read at a
// spawn count that wraps after 24 rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "tests/match/MatchScene.h"

namespace MatchTesting {
namespace {

TEST(MapState, ShuffleIsAUniformPermutation) {
    Testing::TestGame t;
    auto* map = t.scene().CreateObject("MapState")->AddComponent<GP::MapState>();
    map->SetSeed(7);
    for (size_t size : {0u, 1u, 2u, 5u, 24u}) {
        std::vector<int32_t> a(size);
        std::iota(a.begin(), a.end(), 0);
        map->ShuffleIntArray(a);
        std::vector<int32_t> sorted = a;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int32_t> identity(size);
        std::iota(identity.begin(), identity.end(), 0);
        EXPECT_EQ(sorted, identity) << "size " << size;
    }
    // Every order of three comes up, each about equally often (a draw from
    // 0..n-2 instead of 0..n-1 would never leave the last element in place).
    std::map<std::vector<int32_t>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int32_t> a{0, 1, 2};
        map->ShuffleIntArray(a);
        ++seen[a];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (auto& [order, n] : seen) EXPECT_NEAR(n, 1000, 150);

    // A seed repeats the draw.
    std::vector<int32_t> first(24), second(24);
    std::iota(first.begin(), first.end(), 0);
    second = first;
    map->SetSeed(42);
    map->ShuffleIntArray(first);
    map->SetSeed(42);
    map->ShuffleIntArray(second);
    EXPECT_EQ(first, second);
}

TEST(MapState, EachRoundSpawnsTheDrawAtTheSpawnCountWhichWrapsAt24) {
    MatchScene rig;
    auto* mapState = rig.machine->_mapState;
    rig.Start();
    rig.PlayFirstRound(1);
    EXPECT_EQ(mapState->_spawnCount, 1);
    EXPECT_EQ(rig.activeIndex->Value, mapState->_shuffledArray[0]);
    std::set<int32_t> all(mapState->_shuffledArray.begin(), mapState->_shuffledArray.end());
    EXPECT_EQ(all.size(), 24u);
    EXPECT_EQ(*all.begin(), 0);
    EXPECT_EQ(*all.rbegin(), 23);

    for (int32_t before : {23, 24}) {
        SCOPED_TRACE(before);
        mapState->_spawnCount = before;
        rig.journal.clear();
        rig.Score(CharType::Black);
        ASSERT_TRUE(rig.RunTo(rig.machine->_charsState));
        const size_t read = before == 24 ? 0 : 23;
        EXPECT_EQ(rig.activeIndex->Value, mapState->_shuffledArray[read]);
        EXPECT_TRUE(rig.InOrder({"Map.Destroy", "Map.Spawn(" + std::to_string(rig.activeIndex->Value) + ")"}));
        EXPECT_EQ(mapState->_spawnCount, static_cast<int32_t>(read) + 1);
        rig.PlayRoundFromMap();
    }
    // The count belongs to the state: a replay or a teardown keeps it.
    rig.blackScore->Value = 4;
    rig.Score(CharType::Black);
    rig.FinishMatch(false);
    ASSERT_TRUE(rig.RunTo(rig.machine->_idleState));
    EXPECT_EQ(mapState->_spawnCount, 1);
}

}  // namespace
}  // namespace MatchTesting
