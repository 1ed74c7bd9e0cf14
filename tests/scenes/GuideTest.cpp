// What the game tells a new player in a played game: the "YOU" marker over
// Blue in a one-player match's first round, the tip under the prompt in the
// first match only, and the won card's final score.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "foundation/Variables/IntVariable.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIInput.h"
#include "scenes/Scenes.h"
#include "tests/scenes/FreshGameData.h"
#include "tests/support/TestGame.h"
#include "ui/View/GuideViews.h"

namespace {

class Guide : public Testing::FreshGameData {
protected:
    // Autoplays `matches` matches; `atState` runs each time the match machine enters a state.
    void Play(bool twoPlayers, int matches, const std::function<void(const std::string&)>& atState) {
        Scenes::GameOptions options;
        options.seed = 5;
        Scenes::GameAutoplay::Settings play;
        play.seed = 5;
        play.matches = matches;
        play.twoPlayers = twoPlayers;
        options.autoplay = play;
        // A fresh run: no match has begun yet (the count lives as long as the process).
        Engine::AssetDatabase::Instance().GetOrCreate<Core::Variables::IntVariable>("Guide/MatchesBegun")->Value = 0;
        Engine::UIInput::Get();
        Scenes::RegisterScenes(t.game(), options);
        t.game().LoadSceneNow("Game");
        size_t seen = 0;
        const int64_t end = Engine::Time::GameTimeMs() + 400000 * matches;
        for (int won = 0; won < matches && Engine::Time::GameTimeMs() < end;) {
            t.Step();
            for (; seen < log.infos.size(); ++seen) {
                const std::string& line = log.infos[seen];
                if (line.find("Match won by") != std::string::npos) ++won;
                if (const auto at = line.find("GPSM: "); at != std::string::npos) atState(line.substr(at + 6));
            }
        }
    }
    const UI::View::PlayerMarker* Marker() {
        for (auto* root : t.scene().Roots())
            if (root->tag == "Player" && root->ActiveInHierarchy())
                if (auto* m = root->GetComponentInChildren<UI::View::PlayerMarker>()) return m;
        return nullptr;
    }
    // The tip under the prompt, 40 frames after the prompt began to show.
    bool TipShows() {
        t.Step(40);
        auto* tip = t.scene().Find("PressButtonTip");
        return tip && tip->ActiveInHierarchy();
    }

    Testing::LogRecorder log;
    Testing::TestGame t;

    // Blue's marker at every round's prompt of two matches.
    void CheckMarker(bool twoPlayers) {
        int round = 0, prompts = 0;
        Play(twoPlayers, 2, [&](const std::string& state) {
            if (state == "WelcomeState") round = 0;
            if (state != "TutorialState") return;
            ++round;
            ++prompts;
            const auto* marker = Marker();
            ASSERT_NE(marker, nullptr);
            EXPECT_EQ(marker->Shows(), !twoPlayers && round == 1) << "round " << round;
        });
        EXPECT_GE(prompts, 10) << "two matches of five rounds or more";
    }
};

TEST_F(Guide, TheYouMarkerShowsOverBlueInTheFirstRoundOfAOnePlayerMatch) { CheckMarker(false); }
TEST_F(Guide, NoMarkerShowsInATwoPlayerMatch) { CheckMarker(true); }

TEST_F(Guide, TheTipShowsUnderThePromptOfTheFirstMatchOnlyAndTheWonCardShowsTheScore) {
    int match = 0, tips = 0, prompts = 0;
    std::string lastWon;
    Play(false, 2, [&](const std::string& state) {
        if (state == "WelcomeState") ++match;
        if (state == "TutorialState") {
            ++prompts;
            const bool tip = TipShows();
            tips += tip;
            EXPECT_EQ(tip, match == 1) << "match " << match;
        }
        if (state == "PlayAgainState") {
            // "Match won by Blue 5:2" -> the card reads "5 : 2".
            std::string won;
            for (const auto& line : log.infos)
                if (auto at = line.find("Match won by "); at != std::string::npos) won = line.substr(at + 13);
            const std::string colour = won.substr(0, won.find(' '));
            const std::string digits = won.substr(won.find(' ') + 1);
            t.Step(3);
            auto* card = t.scene().Find(colour + "WonScore");
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->GetComponent<Engine::UIText>()->text,
                      digits.substr(0, digits.find(':')) + " : " + digits.substr(digits.find(':') + 1));
            lastWon = won;
        }
    });
    EXPECT_EQ(match, 2);
    EXPECT_GE(tips, 5) << "every round of the first match";
    EXPECT_GT(prompts, tips) << "and none of the second";
    EXPECT_FALSE(lastWon.empty());
}

}  // namespace
