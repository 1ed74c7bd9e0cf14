// The audio hub: each response plays its sound event at the origin unless the
// mute flag is set; the audio layer binds the shared UI channels and each
// side's ground reports to it; on a real world a head sounds once per wrestler
// and pair while bodies and legs sound at every new contact, and the pair's
// own scoring still hears its heads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "foundation/Events/GameEvent.h"
#include "scenes/AssetPaths.h"
#include "scenes/AudioLayer.h"
#include "services/Audio/SoundEventHubManager.h"
#include "tests/scenes/PlayField.h"
#include "tests/support/TestGame.h"
#include "ui/View/GenericButtonComponent.h"
#include "ui/View/UIBaseView.h"
#include "wrestlers/MVVM/View/CharHeadView.h"

namespace {

using Engine::Audio;
using Engine::AudioBackend;
using Services::SoundEventHubManager;

using Hub = SoundEventHubManager;

// Gives the names in the order they played. Comparing the whole list also catches a sound too
// many.
std::vector<std::string> Names(const Audio& audio) {
    std::vector<std::string> out;
    for (const auto& p : audio.Recorded()) out.push_back(p.eventName);
    return out;
}

long Count(const Audio& audio, const std::string& event) {
    const auto& r = audio.Recorded();
    return std::count_if(r.begin(), r.end(), [&](const Audio::Played& p) { return p.eventName == event; });
}

// The game's audio records; restored afterwards.
class RecordingDefault {
public:
    // The default backend is a process-wide setting, so an object of this class has to live for as
    // long as the test needs recorded audio.
    RecordingDefault() { Audio::SetDefaultBackend(AudioBackend::Recording); }
    ~RecordingDefault() {
        Audio::SetDefaultBackend(AudioBackend::None);
        // Reset here too, so that a test which starts muted does not mute the ones after it.
        Audio::SetStartMuted(false);
    }
};

TEST(SoundEventHubManager, EachResponsePlaysItsEventAtTheOriginAndNothingWhileMuted) {
    Testing::TestGame t;
    Audio audio(AudioBackend::Recording);
    audio.LoadDefinitions();
    auto muted = std::make_shared<Core::Variables::BoolVariable>();
    t.scene().BeginBuild();
    auto* hub = t.scene().CreateObject("Hub")->AddComponent<Hub>();
    t.scene().EndBuild();
    hub->_audio = &audio;
    // With UseConstant off the hub reads the shared variable, so changing muted->Value below takes
    // effect at the next response without touching the hub.
    hub->_isMuted.UseConstant = false;
    hub->_isMuted.Variable = muted;

    struct Case {
        // A pointer to the member lets the loop call the same response twice, once muted and once
        // not.
        void (Hub::*response)();
        const char* event;
    };
    const Case cases[] = {
        {&Hub::GenericShowHideBeginCallback, Hub::kGenericShowHideBegin},
        {&Hub::GenericShowHideEndCallback, Hub::kGenericShowHideEnd},
        {&Hub::OnAnyButtonPressedCallback, Hub::kGenericShowHideBegin},  // a press sounds like a show
        {&Hub::OnAnyButtonReleasedCallback, Hub::kGenericShowHideEnd},
        {&Hub::OnLegTouchGroundCallback, Hub::kCharsLegTouchGround},
        {&Hub::OnBodyTouchGroundCallback, Hub::kCharsBodyTouchGround},
        {&Hub::OnHeadSmashedGroundCallback, Hub::kCharsHeadSmashedGround},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        audio.ClearRecorded();
        // The muted call comes first. Its empty record shows that the sound was dropped, and the
        // second call shows that it was not merely put off until the flag cleared, since then two
        // would be listed.
        muted->Value = true;
        (hub->*c.response)();
        EXPECT_TRUE(audio.Recorded().empty()) << "muted";
        muted->Value = false;
        (hub->*c.response)();
        // An ASSERT, because the next line reads the first entry and needs it to exist.
        ASSERT_EQ(Names(audio), std::vector<std::string>{c.event});
        EXPECT_EQ(audio.Recorded()[0].position, (Engine::Vec3{0, 0, 0}));
    }
}

// The mute flag is looked at when a sound starts and not while it runs, so muting does not cut off
// a voice.
TEST(SoundEventHubManager, MutingLetsSoundsAlreadyPlayingRunOn) {
    Testing::TestGame t;
    Audio audio(AudioBackend::None);
    audio.LoadDefinitions();
    auto muted = std::make_shared<Core::Variables::BoolVariable>();
    t.scene().BeginBuild();
    auto* hub = t.scene().CreateObject("Hub")->AddComponent<Hub>();
    t.scene().EndBuild();
    hub->_audio = &audio;
    hub->_isMuted.UseConstant = false;
    hub->_isMuted.Variable = muted;
    hub->OnHeadSmashedGroundCallback();
    // Set after the voice has started; the other way round there would be nothing to mix.
    muted->Value = true;
    // Room for 480 frames of two channels, 960 samples. The test pulls the mix itself.
    std::vector<float> out(2 * 480);
    audio.Mix(out.data(), 480);
    EXPECT_EQ(audio.ActiveVoices(), 1);
    // A voice could be counted as active and still be turned down to nothing, so the mixed samples
    // must hold a real signal as well.
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.01f);
}

// Builds the audio layer as a scene does and listens through the process-wide audio, not one
// handed to the hub. The channels and the mute flag are found in the asset database, which
// outlives a scene.
class AudioLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.scene().BeginBuild();
        layer = Scenes::AudioLayer::Build(t.scene());
        t.scene().EndBuild();
    }
    // Without this the next test would find this one's channels and mute flag still in the
    // database.
    void TearDown() override { Engine::AssetDatabase::Instance().Clear(); }
    Audio& audio() { return Audio::Get(); }

    // Declared before the game, so the backend is chosen before the game is made and put back only
    // after it is gone: members are destroyed in reverse order.
    RecordingDefault recording;
    Testing::TestGame t;
    Scenes::AudioLayer layer;
};

TEST_F(AudioLayerTest, TheSharedUiChannelsAndEachSidesGroundReportsReachTheHub) {
    using UI::View::GenericButtonComponent;
    using UI::View::UIBaseView;
    namespace P = Scenes::AssetPaths;
    struct Case {
        const char* path;
        const char* event;
    };
    const Case cases[] = {
        {UIBaseView::_uiGenericItemShowBeginGEPath, Hub::kGenericShowHideBegin},
        {UIBaseView::_uiGenericItemHideBeginGEPath, Hub::kGenericShowHideBegin},
        {UIBaseView::_uiInfoItemShowBeginGEPath, Hub::kGenericShowHideBegin},
        {UIBaseView::_uiInfoItemHideBeginGEPath, Hub::kGenericShowHideBegin},
        {UIBaseView::_uiGenericItemShowEndGEPath, Hub::kGenericShowHideEnd},
        {UIBaseView::_uiGenericItemHideEndGEPath, Hub::kGenericShowHideEnd},
        {UIBaseView::_uiInfoItemShowEndGEPath, Hub::kGenericShowHideEnd},
        {UIBaseView::_uiInfoItemHideEndGEPath, Hub::kGenericShowHideEnd},
        {GenericButtonComponent::_genericPressedPath, Hub::kGenericShowHideBegin},
        {GenericButtonComponent::_genericReleasedPath, Hub::kGenericShowHideEnd},
        {P::kLeftLowerLegTouchGroundGE, Hub::kCharsLegTouchGround},
        {P::kRightLowerLegTouchGroundGE, Hub::kCharsLegTouchGround},
        {P::kLeftBodyTouchGroundGE, Hub::kCharsBodyTouchGround},
        {P::kRightBodyTouchGroundGE, Hub::kCharsBodyTouchGround},
        {P::kLeftHeadSmashedGE, Hub::kCharsHeadSmashedGround},
        {P::kRightHeadSmashedGE, Hub::kCharsHeadSmashedGround},
    };
    auto& db = Engine::AssetDatabase::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        audio().ClearRecorded();
        // The database hands out the same channel to all who ask for that path, so raising it here
        // is heard by the hub the layer bound to it.
        db.Get<Core::Events::GameEvent>(c.path)->Raise("Test");
        // Exactly one name is expected, so a channel bound twice fails as surely as one not bound
        // at all.
        EXPECT_EQ(Names(audio()), std::vector<std::string>{c.event});
    }
    // The group completions are not item animations: silent.
    audio().ClearRecorded();
    db.Get<Core::Events::GameEvent>(UIBaseView::_groupShowedGEPath)->Raise("Test");
    EXPECT_TRUE(audio().Recorded().empty());
}

TEST_F(AudioLayerTest, TheFiveSoundsAreLoadedAndTheFlagIsSharedForTheProcess) {
    for (const char* e : {Hub::kGenericShowHideBegin, Hub::kGenericShowHideEnd, Hub::kCharsLegTouchGround,
                          Hub::kCharsBodyTouchGround, Hub::kCharsHeadSmashedGround})
        EXPECT_TRUE(audio().Has(e)) << e;
    EXPECT_FALSE(layer.isMuted->Value) << "sound is on unless started muted";
    layer.isMuted->Value = true;
    // A second scene (a restart) finds the flag as the player left it.
    t.scene().BeginBuild();
    // The database is not cleared in between, which is what lets the second build find the first
    // one's flag.
    Scenes::AudioLayer again = Scenes::AudioLayer::Build(t.scene());
    t.scene().EndBuild();
    // The same variable, not just an equal value: a mute button in either scene changes both.
    EXPECT_EQ(again.isMuted, layer.isMuted);
    // Nobody muted this hub; it is silent because it reads the flag that was set before it was
    // built.
    again.hub->OnHeadSmashedGroundCallback();
    EXPECT_TRUE(audio().Recorded().empty());
}

TEST(AudioLayer, StartingMutedAuthorsTheFlagAsMuted) {
    RecordingDefault recording;
    // Must come before the build, where the flag gets its first value.
    Audio::SetStartMuted(true);
    Testing::TestGame t;
    t.scene().BeginBuild();
    Scenes::AudioLayer layer = Scenes::AudioLayer::Build(t.scene());
    t.scene().EndBuild();
    EXPECT_TRUE(layer.isMuted->Value);
    layer.hub->GenericShowHideBeginCallback();
    EXPECT_TRUE(Audio::Get().Recorded().empty());
    // This test has no fixture to clear up for it, and a flag left muted would silence the tests
    // that follow.
    Engine::AssetDatabase::Instance().Clear();
}

// Real pairs on a real world, with the audio layer listening.
class AudioPlayField : public Testing::PlayField {
protected:
    void SetUp() override {
        Testing::PlayField::SetUp();
        // The layer joins the play field's own scene once that is set up, so it hears the channels
        // its wrestlers report on.
        game.scene().BeginBuild();
        Scenes::AudioLayer::Build(game.scene());
        game.scene().EndBuild();
    }
    void TearDown() override { Engine::AssetDatabase::Instance().Clear(); }
    Audio& audio() { return Audio::Get(); }
    // Looked up afresh at each call, because a new round brings a new pair and a body kept from
    // the old one would be stale.
    Engine::Rigidbody2D* Limb(const char* wrestler, const char* limb) {
        return Pair()->FindChild(wrestler)->FindChild(limb)->GetComponent<Engine::Rigidbody2D>();
    }
    // Drives a limb outwards and down until `event` sounds (at most 300
    // frames); true when it did.
    bool Land(const char* wrestler, const char* limb, float outwards, const char* event) {
        Engine::Rigidbody2D* body = Limb(wrestler, limb);
        const long before = Count(audio(), event);
        // Stops at the first new sound. A limb that stays silent costs all 300 frames and gives
        // false.
        for (int f = 0; f < 300 && Count(audio(), event) == before; ++f) {
            // Set again each frame, since gravity, joints and contacts change the velocity during
            // the step.
            body->SetVelocity({outwards * 3.0f, -6.0f});
            game.Step();
        }
        return Count(audio(), event) > before;
    }
    // Lifts a limb off the floor for `frames` frames.
    void Lift(const char* wrestler, const char* limb, int frames = 40) {
        Engine::Rigidbody2D* body = Limb(wrestler, limb);
        for (int f = 0; f < frames; ++f) {
            body->SetVelocity({0, 6.0f});
            game.Step();
        }
    }
    // Lifts a head and drives it down again, `times` times.
    void Bounce(const char* wrestler, float outwards, int times) {
        for (int i = 0; i < times; ++i) {
            Lift(wrestler, "Head");
            Engine::Rigidbody2D* body = Limb(wrestler, "Head");
            // A fixed number of frames, unlike Land: a head that has sounded once stays silent, so
            // there is no sound to wait for.
            for (int f = 0; f < 40; ++f) {
                body->SetVelocity({outwards * 3.0f, -6.0f});
                game.Step();
            }
        }
    }

    // Made after the play field's own members but before SetUp runs, so the recording backend is
    // chosen by the time the audio layer is built.
    RecordingDefault recording;
};

TEST_F(AudioPlayField, AHeadSoundsOncePerWrestlerAndPairWhileLegsAndBodiesSoundAtEveryContact) {
    using Chars::MVVM::View::CharHeadView;
    auto headView = [this](const char* wrestler) {
        return Pair()->FindChild(wrestler)->FindChild("Head")->GetComponent<CharHeadView>();
    };
    // Puts both heads of the pair on the floor (whichever lands first), then
    // lifts and lands each again and again.
    auto landBothHeads = [&] {
        for (auto [wrestler, outwards] : {std::pair{"BlackChar", -1.0f}, std::pair{"BlueChar", 1.0f}}) {
            // A head may have touched the floor already during the earlier landings. Land would
            // then wait for a sound that does not come again, so it is skipped.
            if (!headView(wrestler)->IsTriggered()) Land(wrestler, "Head", outwards, Hub::kCharsHeadSmashedGround);
            // A failed ASSERT leaves only this lambda; the test goes on after the call.
            ASSERT_TRUE(headView(wrestler)->IsTriggered()) << wrestler;
            Bounce(wrestler, outwards, 5);
        }
    };
    const char* head = Hub::kCharsHeadSmashedGround;

    StartRound(0, true);
    // Half a second of game time lets the feet come down; no head may have sounded by then.
    game.StepGameMs(500);
    EXPECT_GT(Count(audio(), Hub::kCharsLegTouchGround), 0) << "the feet meet the mat";
    EXPECT_EQ(Count(audio(), head), 0);

    // A body sounds at each landing.
    ASSERT_TRUE(Land("BlueChar", "Body", +1, Hub::kCharsBodyTouchGround));
    // Contact has to end first: a body that goes on lying on the mat makes no new one.
    Lift("BlueChar", "Body");
    EXPECT_TRUE(Land("BlueChar", "Body", +1, Hub::kCharsBodyTouchGround)) << "and again after lifting off";

    landBothHeads();
    // Each head lands once and is then driven down five more times. Sounding at each landing would
    // give about 12 instead of 2.
    EXPECT_EQ(Count(audio(), head), 2) << "each head once, however often it lands";
    // Either head may land first, so the order is taken out before comparing.
    std::sort(scores.begin(), scores.end());
    EXPECT_EQ(scores, (std::vector<CharType>{CharType::Black, CharType::Blue}))
        << "the pair's own scoring still hears its heads";
    const long legs = Count(audio(), Hub::kCharsLegTouchGround);

    // A new pair has new heads.
    StartRound(0, true);
    landBothHeads();
    // The count was not cleared: 2 from the first pair and 2 from the second. A mark kept per
    // wrestler and not per pair would leave it at 2.
    EXPECT_EQ(Count(audio(), head), 4);
    EXPECT_GT(Count(audio(), Hub::kCharsLegTouchGround), legs);
}

}  // namespace
