// The arena layers with the shipped arena templates: spawning replaces the
// arena on screen, an index outside the storage spawns nothing, and every
// arena's floor holds a released pair inside the walls.
#include <cmath>
#include <stdexcept>

#include "arenas/Authoring/ArenaBuilder.h"
#include "tests/scenes/PlayField.h"

namespace {

using Testing::PlayField;

// Runs the map's spawn and destroy commands in a stepped game and compares the scene with the
// arena catalogue. The tests step some frames after a command before they judge its outcome. Two
// of them follow the single arena on screen through replacement, destruction and bad indexes; the
// last starts a round in each arena and lets physics run before it looks at the pair's bodies.
TEST_F(PlayField, SpawningAnArenaReplacesTheOneOnScreen) {
    map->SpawnCommand()(2);
    game.Step(2);
    ASSERT_NE(Arena(), nullptr);
    EXPECT_EQ(Arena()->name, Scenes::ArenaLayers::Catalog().arenas[2].name);
    // Kept for its address only: it is compared later, not read through, as the object may be gone
    // by then.
    Engine::SceneObject* old = Arena();

    map->SpawnCommand()(5);
    // The count is taken before each step, so the moment right after the command is covered too.
    // No arena at all is allowed in between, two are not.
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_LE(Tagged("Arena").size(), 1u) << "never two arenas at once (frame " << frame << ")";
        game.Step();
    }
    ASSERT_NE(Arena(), nullptr);
    EXPECT_NE(Arena(), old);
    EXPECT_EQ(Arena()->name, Scenes::ArenaLayers::Catalog().arenas[5].name);
    EXPECT_EQ(Tagged("Arena").size(), 1u);

    map->DestroyCommand()();
    game.Step();
    EXPECT_EQ(Arena(), nullptr);
    map->DestroyCommand()();  // nothing left: nothing happens
    game.Step();
    EXPECT_TRUE(Tagged("Arena").empty());
}

TEST_F(PlayField, AnIndexOutsideTheStorageIsTheListsErrorAndSpawnsNothing) {
    map->SpawnCommand()(7);
    game.Step(2);
    Engine::SceneObject* shown = Arena();
    ASSERT_NE(shown, nullptr);
    // The storage holds indexes 0 to 23, so 24 is the first one past the end. The error must come
    // out of the command call itself, not out of a later frame.
    for (int bad : {24, -1, 1000}) {
        try {
            map->SpawnCommand()(bad);
            ADD_FAILURE() << "no error for index " << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("Index was out of range"), std::string::npos) << e.what();
        }
    }
    // Leaves time for a spawn to show up if a bad index had started one after all.
    game.Step(3);
    EXPECT_EQ(Arena(), shown) << "the arena on screen stays";
    EXPECT_EQ(Tagged("Arena").size(), 1u);
}

// Every arena: the floor pieces are ground, and a released pair lands on them
// and stays between the walls (nothing falls through or out).
TEST_F(PlayField, EveryArenaHoldsAReleasedPair) {
    const auto& catalog = Scenes::ArenaLayers::Catalog();
    ASSERT_EQ(arenas.storage->MapData.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        // Even indexes pass true and odd ones false, so both values of the flag are played.
        StartRound(i, i % 2 == 0);
        ASSERT_NE(Arena(), nullptr) << i;
        int floors = 0;
        for (auto* piece : Arena()->Children()) {
            if (!piece->GetComponent<Engine::Collider2D>()) continue;
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (piece->name.rfind("Floor", 0) == 0) {
                EXPECT_EQ(piece->layer, Map::ArenaBuilder::kGroundLayer) << catalog.arenas[i].name;
                ++floors;
            } else {
                EXPECT_NE(piece->layer, Map::ArenaBuilder::kGroundLayer) << catalog.arenas[i].name << " " << piece->name;
            }
        }
        // Pieces without a collider were skipped above, so a floor that lost its collider makes
        // this count too low.
        EXPECT_EQ(floors, static_cast<int>(catalog.arenas[i].floors.size()));
        ASSERT_NE(Pair(), nullptr) << catalog.arenas[i].name;
        EXPECT_EQ(Pair()->transform.Position(), catalog.arenas[i].charsPosition);
        game.StepGameMs(3000);
        std::vector<Engine::Rigidbody2D*> bodies;
        Pair()->GetComponentsInChildren(bodies);
        ASSERT_EQ(bodies.size(), 10u);
        for (auto* b : bodies) {
            Engine::Vec2 p = b->Position();
            // The absolute value checks the left and right walls at once, with the arena centred
            // on x = 0.
            EXPECT_LT(std::abs(p.x), catalog.frame.wallInnerX) << catalog.arenas[i].name << " " << b->Name();
            EXPECT_GT(p.y, catalog.arenas[i].floorBottom) << catalog.arenas[i].name << " " << b->Name();
            EXPECT_LT(b->Velocity().Length(), 30.0f) << catalog.arenas[i].name << " " << b->Name();
        }
    }
}

}  // namespace
