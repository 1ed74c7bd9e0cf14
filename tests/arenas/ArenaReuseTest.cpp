// Arenas are kept between rounds: a removed arena reads as gone through its
// old handle, and showing the same entry again brings the kept arena back
// with its floor solid again.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/TemplatePool.h"
#include "scenes/ArenaLayers.h"
#include "tests/scenes/PlayField.h"

namespace {

using Engine::PooledRef;
using Testing::PlayField;

TEST_F(PlayField, AnArenaShownAgainIsTheKeptOneAndItsOldHandleReadsAsGone) {
    map->SpawnCommand()(2);
    game.Step(2);
    Engine::SceneObject* two = Arena();
    ASSERT_NE(two, nullptr);
    PooledRef oldHandle(two);

    map->SpawnCommand()(5);
    game.Step(3);
    ASSERT_NE(Arena(), nullptr);
    EXPECT_NE(Arena(), two);
    EXPECT_EQ(oldHandle, nullptr);
    EXPECT_FALSE(two->ActiveInHierarchy());
    EXPECT_EQ(Tagged("Arena").size(), 1u);

    map->SpawnCommand()(2);
    game.Step(3);
    EXPECT_EQ(Arena(), two) << "the kept arena comes back";
    EXPECT_EQ(oldHandle, nullptr) << "an old handle stays gone";
    EXPECT_EQ(Tagged("Arena").size(), 1u);
    EXPECT_EQ(arenas.view->ArenaInstanceCount(), 24u) << "every arena was made at load, and only then";
    EXPECT_TRUE(two->ActiveInHierarchy());

    // The same arena twice in a row, as a round does it: its floor holds the pair.
    StartRound(2, true);
    EXPECT_EQ(Arena(), two);
    EXPECT_EQ(Tagged("Arena").size(), 1u);
    game.StepGameMs(3000);
    const auto& arena = Scenes::ArenaLayers::Catalog().arenas[2];
    std::vector<Engine::Rigidbody2D*> bodies;
    ASSERT_NE(Pair(), nullptr);
    Pair()->GetComponentsInChildren(bodies);
    for (auto* b : bodies) {
        EXPECT_GT(b->Position().y, arena.floorBottom) << b->Name() << " fell through the kept floor";
        EXPECT_LT(std::abs(b->Position().x), Scenes::ArenaLayers::Catalog().frame.wallInnerX) << b->Name();
    }
}

}  // namespace
