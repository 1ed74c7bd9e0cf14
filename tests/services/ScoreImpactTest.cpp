// A won star lands with the hit-stop, shake, burst, flash and cheer in the
// scorer's colour; reports that win nothing land nothing; a match win throws
// the winner's confetti; the effect pools never grow; the data file is checked.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

#include "engine/core/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/render/Render.h"
#include "engine/core/Time.h"
#include "screens/Model/WinsStarPopupModel.h"
#include "services/Impact/ScoreImpactDirector.h"
#include "tests/support/TestGame.h"
#include "wrestlers/MetaMVVM/Model/CharsModel.h"

namespace {

using namespace Services::Impact;

// Camera, shake, director and the two effect views sit in one real scene, and the director's
// fields are wired by hand. The audio is a recording one of the fixture's own, so a test can read
// back what played. The tests then act as the game does, through the models' callbacks and the
// director's own methods.
struct ImpactScene : ::testing::Test {
    Testing::TestGame t;
    Engine::Audio audio{Engine::AudioBackend::Recording};
    std::shared_ptr<Chars::MetaMVVM::Model::CharsModel> chars = std::make_shared<Chars::MetaMVVM::Model::CharsModel>();
    std::shared_ptr<UI::MetaMVVM::Model::WinsStarPopupModel> wins =
        std::make_shared<UI::MetaMVVM::Model::WinsStarPopupModel>();
    Engine::Camera* camera = nullptr;
    ScoreImpactDirector* director = nullptr;
    const ImpactSettings& settings = ImpactSettings::Get();

    void SetUp() override {
        // Effect times are in real milliseconds, so at 1.6 they cover more game time than their
        // number says. A scale of 1 would hide a mix-up of the two clocks.
        Engine::Time::SetTimeScale(1.6f);
        Engine::Scene& s = t.scene();
        s.BeginBuild();
        Engine::SceneObject* cam = s.CreateObject("Main Camera");
        camera = cam->AddComponent<Engine::Camera>();
        auto* shake = cam->AddComponent<CameraShake>();
        Engine::SceneObject* host = s.CreateObject("ScoreImpact");
        director = host->AddComponent<ScoreImpactDirector>();
        director->_shake = shake;
        director->_burst = host->AddComponent<ImpactBurstView>();
        director->_confetti = host->AddComponent<ConfettiView>();
        director->_audio = &audio;
        s.EndBuild();
        for (const char* sound : {"CrowdCheer", "MatchWon"}) audio.Register(sound, Engine::SoundBuffer{{0.0f, 0.5f, 0.0f}});
        t.Step();
        // From here a report raised through the model's own callback reaches the director, so the
        // tests never call its score handler by name.
        director->CharsModelCallback(chars);
        director->WinsStarModelCallback(wins);
    }
    // Counts the plays since the last ClearRecorded; each comparison adds 0 or 1.
    long Played(const std::string& sound) const {
        long n = 0;
        for (const auto& p : audio.Recorded()) n += p.eventName == sound;
        return n;
    }
    // All() can hold dead particles too, and the burst can hold other shapes, so both are ruled
    // out before the colour is compared. The colour must match exactly.
    int Sparks(Engine::Color colour) const {
        int n = 0;
        for (const Particle& p : director->_burst->Particles().All())
            n += p.Alive() && p.shape == ImpactBurstView::Spark && p.color == colour;
        return n;
    }
};

TEST_F(ImpactScene, AWonStarHoldsShakesBurstsFlashesAndCheersInTheScorersColour) {
    // The three passes share one scene and one director, so anything left over from one scorer
    // would spoil the exact counts of the next.
    for (CharType scorer : {CharType::Blue, CharType::Red, CharType::Black}) {
        SCOPED_TRACE(ToString(scorer));
        audio.ClearRecorded();
        const Engine::Color colour = settings.ColourOf(scorer);
        // The round's report and its stop on the score, in one frame (as IdleState does).
        chars->ScoresCallback()(scorer);
        director->RoundStoppedCallback();
        // 80 ms times 1.6 is 128 ms of game time, which comes to 6 whole fixed steps. No frame has
        // run since the stop, so the full hold is still there to read.
        EXPECT_EQ(t.game().HeldFixedSteps(), 6) << "80 ms of real time at the time scale 1.6";
        // Also read before any frame runs: no particle has aged yet, and the flash below is still
        // at its peak.
        EXPECT_EQ(director->_burst->Particles().AliveCount(), settings.burstCount);
        EXPECT_GT(Sparks(colour), 0) << "sparks in the scorer's colour";
        EXPECT_EQ(director->_burst->FlashColour(), colour);
        EXPECT_NEAR(director->_burst->FlashAlpha(), settings.flashAlpha, 0.01f);
        EXPECT_EQ(Played(settings.scoreSound), 1);
        t.Step(3);
        EXPECT_TRUE(director->_shake->IsShaking());
        // The shake moves only the view offset. If it moved the transform, whatever reads the
        // camera's position would shake as well.
        EXPECT_NE(camera->viewOffset, Engine::Vec2{}) << "the picture moves";
        EXPECT_EQ(camera->GetTransform().Position().XY(), Engine::Vec2{}) << "the camera itself does not";
        // All of it is over a little after the longest of them.
        t.StepGameMs(static_cast<int64_t>(1.6f * (settings.burstLifeMs.max + 50)));
        // StepGameMs counts game time and the particle life is real time, hence the factor 1.6 in
        // the wait. A longest life of 500 ms, for instance, would give 1.6 * 550 = 880 ms.
        EXPECT_FALSE(director->_shake->IsShaking());
        EXPECT_EQ(camera->viewOffset, Engine::Vec2{});
        EXPECT_EQ(director->_burst->FlashAlpha(), 0.0f);
        EXPECT_EQ(director->_burst->Particles().AliveCount(), 0);
        EXPECT_EQ(t.game().HeldFixedSteps(), 0);
    }
}

// A score needs two halves in the same frame, the head's report and the round's stop. Each half is
// tried alone first, then a true pair followed by a late report.
TEST_F(ImpactScene, AHeadThatWinsNothingLandsNothing) {
    // A head after the round has stopped (no stop comes with it).
    chars->ScoresCallback()(CharType::Red);
    // This frame makes Red's report stale, so the stop that follows must not pick it up.
    t.Step();
    // A stop whose report came a frame before.
    director->RoundStoppedCallback();
    t.Step();
    EXPECT_EQ(t.game().HeldFixedSteps(), 0);
    EXPECT_EQ(director->_burst->Particles().AliveCount(), 0);
    EXPECT_EQ(director->_burst->FlashAlpha(), 0.0f);
    EXPECT_FALSE(director->_shake->IsShaking());
    EXPECT_TRUE(audio.Recorded().empty());
    // A second head in the frame of a real score adds nothing.
    chars->ScoresCallback()(CharType::Blue);
    director->RoundStoppedCallback();
    chars->ScoresCallback()(CharType::Red);
    // Had the second report landed, the flash would now be in Red's colour and the sound would
    // have played twice.
    EXPECT_EQ(director->_burst->FlashColour(), settings.ColourOf(CharType::Blue));
    EXPECT_EQ(Played(settings.scoreSound), 1);
}

TEST_F(ImpactScene, TheWinnersStarThrowsConfettiInItsColourAndMutedStaysSilent) {
    wins->PopupShowedCallback()(CharType::Red);
    const ParticlePool& confetti = director->_confetti->Particles();
    // No frame has run since the popup's report, so every piece thrown is still alive.
    ASSERT_EQ(confetti.AliveCount(), settings.confettiCount);
    // Pieces are judged by their strongest channel and not by an exact colour, and accent pieces
    // are left out. Over half of the full count must still be red.
    int reddish = 0;
    for (const Particle& p : confetti.All())
        reddish += p.Alive() && p.color != settings.confettiAccent && p.color.r > p.color.g && p.color.r > p.color.b;
    EXPECT_GT(reddish, settings.confettiCount / 2);
    EXPECT_EQ(Played(settings.matchWonSound), 1);

    // Pools are made once: a flood of effects reuses them.
    const size_t capacity = confetti.Capacity(), burstCapacity = director->_burst->Particles().Capacity();
    // No frame runs inside the loop, so nothing dies between throws: the pools are asked for
    // twenty times the confetti on top of what is already alive.
    for (int i = 0; i < 20; ++i) {
        director->MatchWon(CharType::Blue);
        director->Score(CharType::Blue, {0, 0});
    }
    EXPECT_EQ(confetti.Capacity(), capacity);
    EXPECT_EQ(director->_burst->Particles().Capacity(), burstCapacity);

    audio.ClearRecorded();
    // A constant reference will do here, as the flag does not change again. Both ways to a sound,
    // a score and a match win, are then tried.
    director->_isMuted = Core::Variables::BoolReference(true);
    chars->ScoresCallback()(CharType::Blue);
    director->RoundStoppedCallback();
    director->MatchWon(CharType::Blue);
    EXPECT_TRUE(audio.Recorded().empty());
}

TEST(ImpactSettingsFile, TheShippedFileLoadsAndBadValuesNameTheField) {
    const nlohmann::json shipped = Engine::AssetDatabase::LoadJson("feel/impact.json");
    // The second argument is the name that error messages give for the file, which the cases below
    // look for.
    const ImpactSettings s = ImpactSettings::FromJson(shipped, "impact.json");
    // The six held steps in the first test rest on this 80, so the two change together.
    EXPECT_EQ(s.hitStopMs, 80);
    EXPECT_EQ(s.shakeMs, 250);
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Each case holds nothing but its one bad entry. A complaint about some absent group would
    // therefore fail the fragment check.
    for (Case c : {Case{R"({"shake": {"ms": -5}})", "\"shake.ms\" is -5"},
                   Case{R"({"burst": {"speed": [3, 1]}})", "\"burst.speed\" has its min above its max"},
                   Case{R"({"flash": {"colour": 1}})", "\"flash.colour\" is not a known field"},
                   Case{R"({"colours": {"Blue": [1, 2]}})", "\"colours.Blue\" must be [r, g, b]"},
                   Case{R"({"sparkles": {}})", "\"sparkles\" is not a known group"}}) {
        SCOPED_TRACE(c.json);
        try {
            ImpactSettings::FromJson(nlohmann::json::parse(c.json), "impact.json");
            // Reached only when nothing was thrown. ADD_FAILURE records the failure without
            // throwing, so the catch below does not swallow it.
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("impact.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

}  // namespace
