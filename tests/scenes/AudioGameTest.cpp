// The whole game with its audio layer: an autoplayed match sounds every one
// of the five events, a head at most once per wrestler and pair, and on the
// SDL disk driver the mix of that match reaches the file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/ui/UIInput.h"
#include "platform/PlatformSettings.h"
#include "scenes/Scenes.h"
#include "services/Audio/SoundEventHubManager.h"
#include "tests/scenes/FreshGameData.h"
#include "tests/support/TestGame.h"

namespace {

using Engine::Audio;
using Hub = Services::SoundEventHubManager;

class AudioGame : public Testing::FreshGameData {
protected:
    void TearDown() override {
        FreshGameData::TearDown();
        Audio::SetDefaultBackend(Engine::AudioBackend::None);
        Engine::AssetDatabase::Instance().Clear();
    }
    // Autoplays `matches` one-player matches in a game whose scene has the
    // audio layer, until the autoplay quits.
    bool Play(int matches) {
        Scenes::GameOptions options;
        options.seed = 3;
        Scenes::GameAutoplay::Settings play;
        play.seed = 5;
        play.matches = matches;
        options.autoplay = play;
        Engine::UIInput::Get();
        Scenes::RegisterScenes(t.game(), options);
        t.game().LoadSceneNow("Game");
        const int64_t end = Engine::Time::GameTimeMs() + 1800000;
        while (!t.game().QuitRequested() && Engine::Time::GameTimeMs() < end) t.Step();
        return t.game().QuitRequested();
    }
    static long Count(const std::string& event) {
        const auto& r = Audio::Get().Recorded();
        return std::count_if(r.begin(), r.end(), [&](const Audio::Played& p) { return p.eventName == event; });
    }

    Testing::TestGame t;
    Testing::LogRecorder log;
};

TEST_F(AudioGame, AnAutoplayedMatchSoundsEveryEventAndEachHeadAtMostOncePerPair) {
    Audio::SetDefaultBackend(Engine::AudioBackend::Recording);
    ASSERT_TRUE(Play(1));
    ASSERT_TRUE(log.Contains("Match won by ")) << "a whole match was played";
    for (const char* e : {Hub::kGenericShowHideBegin, Hub::kGenericShowHideEnd, Hub::kCharsLegTouchGround,
                          Hub::kCharsBodyTouchGround, Hub::kCharsHeadSmashedGround})
        EXPECT_GT(Count(e), 0) << e;
    // One round per score, two heads per round's pair at most.
    long rounds = 0;
    for (const auto& line : log.infos) rounds += line.find("Score: ") != std::string::npos;
    EXPECT_GE(Count(Hub::kCharsHeadSmashedGround), rounds);
    EXPECT_LE(Count(Hub::kCharsHeadSmashedGround), 2 * rounds);
}

TEST_F(AudioGame, OnTheDiskDriverTheMatchIsHeardInTheFile) {
    const std::string file = (_dir / "mix.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    Audio::SetDefaultBackend(Audio::BackendFor(true));
    const bool played = Play(1);
    Audio::Get().Drain(1000);
    const bool open = Audio::Get().DeviceOpen();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(played);
    ASSERT_TRUE(log.Contains("Match won by ")) << "a whole match was played";
    ASSERT_TRUE(open);
    // Read what the device has written so far.
    std::ifstream in(file, std::ios::binary);
    double sum = 0;
    long n = 0;
    float x;
    while (in.read(reinterpret_cast<char*>(&x), sizeof x)) sum += double(x) * x, ++n;
    ASSERT_GT(n, 0);
    EXPECT_GT(std::sqrt(sum / double(n)), 1e-3) << n << " samples";
}

}  // namespace
