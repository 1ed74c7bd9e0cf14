// Every text on screen reads against what is behind it: at least 3:1
// (relative luminance, as legibility guides measure it) between a text's
// colour and the pixels around its glyphs, in every gallery picture and in
// frames of a match as it is played (prompts over the arenas' skies, scores,
// the won card). The worst text of each picture is printed, so a failure
// names the text and the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>
#include <map>
#include <string>

#include <unistd.h>

#include "engine/core/Time.h"
#include "platform/Ads/InterstitialCard.h"
#include "platform/Dialogs/SystemDialog.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "scenes/Gallery.h"
#include "scenes/Scenes.h"
#include "tests/scenes/FreshGameData.h"
#include "tests/support/TestGame.h"
#include "tests/support/TextContrast.h"

namespace {

constexpr double kMinimum = 3.0;

// Measures the frame a gallery picture was saved from, as the next frame begins
// (the saved pixels are still there then).
class GalleryProbe : public Testing::TextContrast {
public:
    GalleryProbe(Engine::Renderer& r, const Testing::LogRecorder& log) : TextContrast(r), _log(log) {}
    void FrameBegun() override {
        for (; _seen < _log.infos.size(); ++_seen) {
            const std::string& line = _log.infos[_seen];
            const auto at = line.find("Gallery: saved ");
            if (at == std::string::npos) continue;
            worst[std::filesystem::path(line.substr(at + 15)).stem().string()] = Worst();
        }
        TextContrast::FrameBegun();
    }
    std::map<std::string, Result> worst;

private:
    const Testing::LogRecorder& _log;
    size_t _seen = 0;
};

void Report(const std::string& picture, const Testing::TextContrast::Result& r) {
    std::printf("  %-28s %6.2f  \"%s\" at %d,%d\n", picture.c_str(), r.contrast, r.text.c_str(), r.x, r.y);
}

}  // namespace

TEST(TextContrast, EveryGalleryPictureReadsAtThreeToOne) {
    Testing::TestGame t{Engine::RenderBackend::Offscreen};
    Testing::LogRecorder log;
    GalleryProbe probe(Engine::GetRenderer(t.game()), log);
    const auto dir = std::filesystem::temp_directory_path() / ("gf-contrast-" + std::to_string(::getpid()));
    Scenes::RegisterGallery(t.game(), dir.string());
    t.game().LoadSceneNow("Gallery");
    ASSERT_EQ(t.game().Run(), 0);
    t.game().RenderFrame();  // the last picture is measured as this frame begins
    std::filesystem::remove_all(dir);
    ASSERT_GE(probe.worst.size(), 37u);
    for (const auto& [picture, r] : probe.worst) {
        Report(picture, r);
        EXPECT_GE(r.contrast, kMinimum) << picture << ": \"" << r.text << "\"";
    }
}

class MatchContrast : public Testing::FreshGameData {};

// A played match: the prompt, READY? and WRESTLE!, the scores and the won
// card, over the arenas the seed draws, one and two players.
TEST_F(MatchContrast, PromptsScoresAndTheWonCardReadAtThreeToOneOverTheArenas) {
    for (bool twoPlayers : {false, true}) {
        SCOPED_TRACE(twoPlayers ? "two players" : "one player");
        Testing::TestGame t{Engine::RenderBackend::Offscreen};
        Testing::LogRecorder log;
        Testing::TextContrast probe(Engine::GetRenderer(t.game()));
        Scenes::GameOptions options;
        options.seed = twoPlayers ? 11 : 4;
        Scenes::GameAutoplay::Settings play;
        play.seed = options.seed.value();
        play.twoPlayers = twoPlayers;
        options.autoplay = play;
        Engine::UIInput::Get();
        Scenes::RegisterScenes(t.game(), options);
        t.game().LoadSceneNow("Game");
        // Frames a while after each of these states is entered, when its screens have shown.
        const std::map<std::string, int> moments{
            {"GPSM: TutorialState", 50},     {"GPSM: GameReadyState", 30},   {"GPSM: BlueScoresState", 20},
            {"GPSM: BlackScoresState", 20},  {"GPSM: RedScoresState", 20},   {"GPSM: BlueWonState", 40},
            {"GPSM: BlackWonState", 40},     {"GPSM: RedWonState", 40},      {"GPSM: PlayAgainState", 3}};
        size_t seen = 0;
        int frames = 0;
        for (int64_t end = 400000; Engine::Time::GameTimeMs() < end && !log.Contains("GPSM: PlayAgainState");) {
            t.Step();
            for (; seen < log.infos.size(); ++seen)
                for (const auto& [state, delay] : moments)
                    if (log.infos[seen].find(state) != std::string::npos) {
                        t.Step(delay);
                        t.game().RenderFrame();
                        const auto worst = probe.Worst();
                        if (const char* shots = std::getenv("GF_CONTRAST_SHOTS"))  // to look at the frames measured
                            Engine::GetRenderer(t.game()).SavePng(std::string(shots) + "/" + (twoPlayers ? "2P-" : "1P-") +
                                                           std::to_string(frames) + ".png");
                        Report(state, worst);
                        EXPECT_GE(worst.contrast, kMinimum) << state << ": \"" << worst.text << "\"";
                        ++frames;
                    }
        }
        EXPECT_GE(frames, 10) << "a match shows its prompts and scores";
    }
}

// The screens outside the gallery: the loader's title, the desktop's dialogs
// (the quit question among them) and the advert card, before and after its
// countdown.
TEST(TextContrast, TheTitleTheDialogsAndTheAdvertCardReadAtThreeToOne) {
    struct Case {
        const char* what;
        std::function<void(Engine::Scene&)> show;
        int64_t afterMs;
    };
    const std::vector<Case> cases{
        {"loader title", [](Engine::Scene& s) { Scenes::BuildStartupScene(s); }, 1500},
        {"quit question",
         [](Engine::Scene& s) {
             Platform::SystemDialog::Show(s, {"Quit?", "", {{"QuitYesButton", "Yes"}, {"QuitNoButton", "No"}}},
                                          [](int) {});
         },
         200},
        {"permission dialog",
         [](Engine::Scene& s) {
             Platform::SystemDialog::Show(s, {"Allow Grapple Fiesta to send\nyou notifications?", "A line of text.",
                                              {{"A", "Allow"}, {"B", "Don't allow"}}},
                                          [](int) {});
         },
         200},
        {"advert, counting down",
         [](Engine::Scene& s) { Platform::Ads::InterstitialCard::Show(s, "network", "unit", {}); }, 500},
        {"advert, closable", [](Engine::Scene& s) { Platform::Ads::InterstitialCard::Show(s, "network", "unit", {}); },
         4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::TestGame t{Engine::RenderBackend::Offscreen};
        Testing::TextContrast probe(Engine::GetRenderer(t.game()));
        t.scene().BeginBuild();
        c.show(t.scene());
        t.scene().EndBuild();
        t.StepGameMs(c.afterMs);
        t.game().RenderFrame();
        const auto results = probe.Measure();
        EXPECT_FALSE(results.empty()) << "it shows text";
        const auto worst = probe.Worst();
        Report(c.what, worst);
        EXPECT_GE(worst.contrast, kMinimum) << "\"" << worst.text << "\"";
    }
}
