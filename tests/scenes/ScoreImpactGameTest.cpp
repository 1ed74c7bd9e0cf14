// The whole game with the score impact wired: in an autoplayed match every
// star won cheers once (and nothing else does), the match win sounds once,
// and the match plays through without an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/ui/UIInput.h"
#include "scenes/Scenes.h"
#include "services/Impact/ImpactSettings.h"
#include "tests/scenes/FreshGameData.h"
#include "tests/support/TestGame.h"

namespace {

using Engine::Audio;

class ImpactGame : public Testing::FreshGameData {
protected:
    // gtest calls this before it destroys the fixture's members, so the game and the recorder
    // still exist here. The audio default and the asset database are shared by the whole process
    // and would otherwise carry over into later tests.
    void TearDown() override {
        FreshGameData::TearDown();
        Audio::SetDefaultBackend(Engine::AudioBackend::None);
        Engine::AssetDatabase::Instance().Clear();
    }
    Testing::TestGame t;
    Testing::LogRecorder log;
};

TEST_F(ImpactGame, EveryWonStarCheersOnceAndTheMatchWinSoundsOnce) {
    Audio::SetDefaultBackend(Engine::AudioBackend::Recording);
    Scenes::GameOptions options;
    options.seed = 3;
    Scenes::GameAutoplay::Settings play;
    play.seed = 3;
    play.matches = 2;
    options.autoplay = play;
    Engine::UIInput::Get();
    Scenes::RegisterScenes(t.game(), options);
    t.game().LoadSceneNow("Game");
    // A limit of one hour of game time: a match that gets stuck ends the loop and fails the
    // assertion below instead of hanging the run.
    const int64_t end = Engine::Time::GameTimeMs() + 3600000;
    while (!t.game().QuitRequested() && Engine::Time::GameTimeMs() < end) t.Step();
    ASSERT_TRUE(t.game().QuitRequested());

    const auto& settings = Services::Impact::ImpactSettings::Get();
    auto count = [](const std::string& event) {
        const auto& r = Audio::Get().Recorded();
        return std::count_if(r.begin(), r.end(), [&](const Audio::Played& p) { return p.eventName == event; });
    };
    long stars = 0, wins = 0;
    for (const auto& line : log.infos) {
        // The comparison adds 1 or 0, so a line counts once at most.
        stars += line.find("Score: ") != std::string::npos;
        wins += line.find("Match won by ") != std::string::npos;
    }
    EXPECT_EQ(wins, 2);
    // Keeps the equality below from passing on nothing, as 0 cheers for 0 stars would. With 12
    // stars it needs exactly 12 cheers: a missed one gives 11, a doubled one 13.
    EXPECT_GE(stars, 10);
    EXPECT_EQ(count(settings.scoreSound), stars);
    EXPECT_EQ(count(settings.matchWonSound), wins);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
