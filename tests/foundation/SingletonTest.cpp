/*
 * Checks which component the singleton lookup returns as components come and go: the latest one
 * added takes over, and the lookup goes back to null once that one is gone, whether destroyed
 * alone or with its scene.
 */
#include <gtest/gtest.h>

#include "foundation/Singleton/SingletonComponent.h"
#include "tests/support/TestGame.h"

namespace {

class Jukebox : public Core::SingletonComponent<Jukebox> {};

TEST(SingletonComponent, MostRecentIsTheInstanceAndOnlyItClearsIt) {
    Testing::TestGame t;
    EXPECT_EQ(Jukebox::Instance(), nullptr);
    auto* first = t.scene().CreateObject("First")->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), first);
    auto* second = t.scene().CreateObject("Second")->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), second);

    t.scene().Destroy(&first->Object());  // not the instance: nothing changes
    t.Step();
    EXPECT_EQ(Jukebox::Instance(), second);
    t.scene().Destroy(&second->Object());
    t.Step();
    EXPECT_EQ(Jukebox::Instance(), nullptr);
}

TEST(SingletonComponent, SceneUnloadClearsTheInstance) {
    {
        // The inner scope ends the game, and its scene with it, before the last check.
        Testing::TestGame t;
        t.scene().CreateObject("Only")->AddComponent<Jukebox>();
        EXPECT_NE(Jukebox::Instance(), nullptr);
    }
    EXPECT_EQ(Jukebox::Instance(), nullptr);
}

}  // namespace
