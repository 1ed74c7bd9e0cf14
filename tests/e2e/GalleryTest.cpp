// The screen gallery as a user runs it: one picture per screen and colour,
// then the combinations, each a 1280x720 PNG, and a clean exit.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <string>

#include "tests/e2e/RunGame.h"

using Testing::GameProcess;

TEST(GalleryExecutable, WritesOnePictureForEveryScreenAndColour) {
    GameProcess p;
    const std::string dir = p.Dir() + "/gallery";
    auto run = p.Run({"--gallery", dir});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;

    const char* names[] = {"Loading", "Main", "RateUs", "TOS", "GamePlay", "PressButton", "Ready", "RetryButton",
                           "Welcome", "Wrestle", "Pause"};
    std::vector<std::string> files(std::begin(names), std::end(names));
    for (const char* player : {"Blue", "Red"})
        for (const char* screen : {"PlayerButton-", "PlayerButtonArrow-"}) files.push_back(screen + std::string(player));
    for (const char* colour : {"Black", "Blue", "Red"})
        for (const char* screen : {"Scores-", "ScoreStarsHolder-", "WinsStar-", "Won-"})
            files.push_back(screen + std::string(colour));
    // Screens together, as a match shows them.
    for (const char* combo : {"Setup-1P", "Setup-2P", "Play-1P", "Play-2P", "Score", "Won-1P", "Won-2P", "Pause"})
        files.push_back(std::string("Combo-") + combo);
    for (const auto& name : files) {
        SCOPED_TRACE(name);
        const std::string path = dir + "/" + name + ".png";
        ASSERT_TRUE(std::filesystem::exists(path));
        SDL_Surface* image = IMG_Load(path.c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        EXPECT_EQ(image->w, 1280);
        EXPECT_EQ(image->h, 720);
        SDL_FreeSurface(image);
    }
}

// A picture that cannot be written (a full disk, a directory in its place)
// is an error naming the file and fails the run; the others are still saved.
TEST(GalleryExecutable, APictureThatCannotBeWrittenFailsTheRunNamingTheFile) {
    GameProcess p;
    const std::string dir = p.Dir() + "/gallery";
    std::filesystem::create_directories(dir + "/TOS.png");
    std::filesystem::create_symlink("/dev/full", dir + "/Main.png");
    auto run = p.Run({"--gallery", dir});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    for (const char* name : {"Main", "TOS"}) {
        SCOPED_TRACE(name);
        const std::string path = dir + "/" + name + ".png";
        EXPECT_NE(run.err.find("cannot write screenshot \"" + path + "\""), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Gallery: saved " + path), std::string::npos) << run.err;
    }
    for (const char* name : {"Loading", "RateUs", "Pause"}) {
        SCOPED_TRACE(name);
        SDL_Surface* image = IMG_Load((dir + "/" + name + ".png").c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        SDL_FreeSurface(image);
    }
}
