// The main menu's sound button on the real menu widget: it starts showing the
// picture of the flag as it stands, a click flips the shared flag (and so the
// hub) and the picture, and what the player sees is a white note for sound on
// and a red-struck note for sound off.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/window/GameDisplay.h"
#include "scenes/AudioLayer.h"
#include "tests/support/TestGame.h"
#include "ui/Authoring/WidgetScreens.h"
#include "ui/MVVM/Model/IButtonModel.h"
#include "ui/MVVM/Model/IShowHideModel.h"

namespace {

using Engine::Audio;

class MainMenuAudioButtonTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::SetDefaultBackend(Engine::AudioBackend::Recording); }
    void TearDown() override {
        Audio::SetDefaultBackend(Engine::AudioBackend::None);
        Audio::SetStartMuted(false);
        Engine::AssetDatabase::Instance().Clear();
    }
    // The menu widget and the audio layer; the menu shown, so the button is on.
    // A fresh game each time, with the flag authored anew.
    void Build(bool startMuted) {
        Engine::AssetDatabase::Instance().Clear();
        Audio::SetStartMuted(startMuted);
        t.reset();
        t = std::make_unique<Testing::TestGame>(Engine::RenderBackend::Offscreen);
        auto& s = t->scene();
        s.BeginBuild();
        main = UI::Authoring::WidgetScreens::Main(s);
        main.viewModel->_panelModelGE = std::make_shared<ScriptableObjects::Events::GenericShowHideModelT0GameEvent>();
        main.viewModel->_onePlayerModelGE = std::make_shared<ScriptableObjects::Events::GenericClickableModelT0GameEvent>();
        main.viewModel->_twoPlayerModelGE = std::make_shared<ScriptableObjects::Events::GenericClickableModelT0GameEvent>();
        layer = Scenes::AudioLayer::Build(s, main.panel->_audioButton);
        s.EndBuild();
        t->Step();
        main.panel->_audioButton->SetActive(true);
        t->Step();
    }
    Engine::SceneObject* On() const { return main.panel->_audioButton->FindChild("MainSoundOn"); }
    Engine::SceneObject* Off() const { return main.panel->_audioButton->FindChild("MainSoundOff"); }
    void Click() {
        auto* button = main.panel->_audioButton->GetComponent<Engine::UIButton>();
        button->Hold();
        button->Let(true);
    }
    // Pixels inside the button that are near white, and that are strongly red.
    std::pair<int, int> WhiteAndRed() {
        t->game().RenderFrame();
        const std::string path = ::testing::TempDir() + "sound-button-" + std::to_string(::getpid()) + ".png";
        EXPECT_TRUE(Engine::GetRenderer(t->game()).SavePng(path));
        SDL_Surface* img = IMG_Load(path.c_str());
        std::remove(path.c_str());
        if (!img) return {-1, -1};
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(img);
        // The disc inside the button's white ring, in pixels of the frame
        // (the reference resolution is 1280 x 720).
        Engine::Rect r = main.panel->_audioButton->GetComponent<Engine::RectTransform>()->ScreenRect();
        const float sx = rgba->w / 1280.0f, sy = rgba->h / 720.0f;
        const float cx = (r.x + r.w / 2) * sx, cy = (r.y + r.h / 2) * sy, radius = (r.w / 2 - 10) * sx;
        int white = 0, red = 0;
        for (int y = int(cy - radius); y <= int(cy + radius); ++y)
            for (int x = int(cx - radius); x <= int(cx + radius); ++x) {
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius) continue;
                const auto* p = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch + 4 * x;
                white += p[0] > 230 && p[1] > 230 && p[2] > 230;
                red += p[0] > 180 && p[1] < 110 && p[2] < 110;
            }
        SDL_FreeSurface(rgba);
        return {white, red};
    }

    std::unique_ptr<Testing::TestGame> t;
    UI::Authoring::Widget<UI::View::MainPanel, UI::MVVM::ViewModel::MainPanelViewModel> main;
    Scenes::AudioLayer layer;
};

TEST_F(MainMenuAudioButtonTest, ItStartsWithThePictureOfTheFlagAsItStands) {
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "started muted" : "started with sound");
        Build(muted);
        ASSERT_NE(layer.menuButton, nullptr);
        EXPECT_EQ(On()->ActiveSelf(), !muted);
        EXPECT_EQ(Off()->ActiveSelf(), muted);
    }
}

TEST_F(MainMenuAudioButtonTest, AClickFlipsTheSharedFlagThePictureAndTheHub) {
    Build(false);
    Click();
    EXPECT_TRUE(layer.isMuted->Value);
    EXPECT_FALSE(On()->ActiveSelf());
    EXPECT_TRUE(Off()->ActiveSelf());
    layer.hub->OnAnyButtonPressedCallback();
    EXPECT_TRUE(Audio::Get().Recorded().empty()) << "muted: the hub plays nothing";

    Click();
    EXPECT_FALSE(layer.isMuted->Value);
    EXPECT_TRUE(On()->ActiveSelf());
    EXPECT_FALSE(Off()->ActiveSelf());
    layer.hub->OnAnyButtonPressedCallback();
    EXPECT_EQ(Audio::Get().Recorded().size(), 1u);
}

TEST_F(MainMenuAudioButtonTest, SoundOnShowsAWhiteNoteAndSoundOffARedStrike) {
    Build(false);
    auto [whiteOn, redOn] = WhiteAndRed();
    Click();
    auto [whiteOff, redOff] = WhiteAndRed();
    EXPECT_GT(whiteOn, 150) << "the white note";
    EXPECT_EQ(redOn, 0);
    EXPECT_LT(whiteOff, whiteOn / 4) << "the note is dimmed";
    EXPECT_GT(redOff, 100) << "and struck through in red";
}

}  // namespace
