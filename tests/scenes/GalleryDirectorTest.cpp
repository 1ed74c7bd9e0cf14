// The gallery's rule: a show or hide that does not complete within the
// time limit is logged and the run ends with status 1, after the other shots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Time.h"
#include "scenes/GalleryDirector.h"
#include "tests/support/TestGame.h"

using Await = Scenes::GalleryDirector::Await;

// Runs two shots to the end of the game loop. The first counts its show but never reports it done,
// so the director must wait out its limit; the second reports its show and hide at once. Exit
// status, log, game clock and the files in a folder named after the process show that a stuck shot
// fails the run without stopping it.
TEST(GalleryDirector, AShowThatNeverCompletesIsLoggedAndTheRunExitsWithOne) {
    Testing::TestGame t{Engine::RenderBackend::Offscreen};
    Testing::LogRecorder log;
    const auto dir = std::filesystem::temp_directory_path() / ("gallery-director-" + std::to_string(::getpid()));
    auto* director = t.scene().CreateObject("Gallery")->AddComponent<Scenes::GalleryDirector>();
    director->directory = dir.string();
    int shows = 0;
    director->shots = {
        {"Stuck", [] { return true; }, {{"show", [&shows] { ++shows; }, Await::Showed}}, {}},
        {"Fine", [] { return true; },
         {{"show", [director] { director->Showed(); }, Await::Showed}},
         {{"hide", [director] { director->Hided(); }, Await::Hided}}},
    };
    EXPECT_EQ(t.game().Run(), 1);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(log.HasError("Gallery: show of Stuck did not complete within 10000 ms of game time"));
    // The clock confirms that the limit was really waited out.
    EXPECT_GE(Engine::Time::GameTimeMs(), 10000);
    // Only Fine is pictured; Stuck leaves no file.
    EXPECT_EQ(director->Pictures(), 1) << "the next shot still had its turn";
    EXPECT_TRUE(std::filesystem::exists(dir / "Fine.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Stuck.png"));
    std::filesystem::remove_all(dir);
}
