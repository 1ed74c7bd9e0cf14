// The sandbox scene end to end: keys reach the right wrestler's legs, scores
// are logged by colour and every score starts a new round.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "engine/core/Game.h"
#include "engine/window/GameDisplay.h"
#include "scenes/Sandbox.h"
#include "tests/support/TestGame.h"
#include "wrestlers/MVVM/View/CharUpperLegView.h"

namespace {

using Chars::MVVM::View::CharUpperLegView;

struct SandboxRun {
    SandboxRun(int arena, bool twoPlayers, const std::string& script) {
        Engine::GameConfig config;
        config.virtualClock = true;
        config.script = Engine::InputScript::Parse(script, "test-script");
        game = std::make_unique<Engine::Game>(config);
        Engine::InstallDisplay(*game);
        Scenes::Sandbox::Register(*game, arena, twoPlayers);
        game->LoadSceneNow(Scenes::Sandbox::kSceneName);
    }
    // Steps until `ms` of real (virtual) time have passed since the start.
    void RunUntil(int64_t ms) {
        while (frames * 1000 / 60 < ms) {
            game->Step();
            ++frames;
        }
    }
    CharUpperLegView* UpperLeg(const std::string& wrestler) const {
        for (auto* root : game->ActiveScene()->Roots())
            if (root->tag == "Player" && !root->IsDestroyed())
                return root->FindChild(wrestler)->FindChild("UpperLeg")->GetComponent<CharUpperLegView>();
        return nullptr;
    }
    Scenes::SandboxDirector* Director() const { return game->ActiveScene()->FindComponent<Scenes::SandboxDirector>(); }

    std::unique_ptr<Engine::Game> game;
    int64_t frames = 0;
};

TEST(SandboxTest, EachWrestlersKeysPressAndReleaseItsOwnButton) {
    // Either key of a button holds it; it is released when the last one comes up.
    SandboxRun run(0, false,
                   "1500 key-down L\n1700 key-up L\n"
                   "1900 key-down Left Shift\n1950 key-down S\n2000 key-up Left Shift\n2100 key-up S\n");
    run.RunUntil(1400);
    ASSERT_NE(run.UpperLeg("BlueChar"), nullptr);
    EXPECT_FALSE(run.UpperLeg("BlueChar")->Opening());
    run.RunUntil(1600);
    EXPECT_TRUE(run.UpperLeg("BlueChar")->Opening());
    EXPECT_FALSE(run.UpperLeg("BlackChar")->Opening());
    run.RunUntil(1800);
    EXPECT_FALSE(run.UpperLeg("BlueChar")->Opening());
    run.RunUntil(1925);
    EXPECT_TRUE(run.UpperLeg("BlackChar")->Opening());
    run.RunUntil(2050);
    EXPECT_TRUE(run.UpperLeg("BlackChar")->Opening()) << "S still holds the button";
    run.RunUntil(2150);
    EXPECT_FALSE(run.UpperLeg("BlackChar")->Opening());
    EXPECT_FALSE(run.UpperLeg("BlueChar")->Opening());
}

// Both buttons pressed and released at random, 150 to 1500 ms apart.
std::string RandomPresses(unsigned seed, int64_t untilMs) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> gap(150, 1500);
    std::vector<std::pair<int64_t, std::string>> lines;
    for (const char* key : {"L", "S"})
        for (int64_t t = 1000 + gap(rng); t < untilMs;) {
            lines.push_back({t, std::string("key-down ") + key});
            t += gap(rng);
            lines.push_back({t, std::string("key-up ") + key});
            t += gap(rng);
        }
    std::sort(lines.begin(), lines.end());
    std::ostringstream out;
    for (auto& [t, what] : lines) out << t << " " << what << "\n";
    return out.str();
}

TEST(SandboxTest, ScoresAreLoggedByColourAndStartANewRound) {
    for (bool twoPlayers : {false, true}) {
        Testing::LogRecorder log;
        SandboxRun run(twoPlayers ? 12 : 4, twoPlayers, RandomPresses(7, 40000));
        run.RunUntil(40000);
        std::set<std::string> colours;
        int scores = 0;
        for (auto& line : log.infos)
            if (line.rfind("Score: ", 0) == 0) {
                colours.insert(line.substr(7));
                ++scores;
            }
        EXPECT_GE(scores, 2) << (twoPlayers ? "two players" : "one player");
        const std::set<std::string> allowed =
            twoPlayers ? std::set<std::string>{"Blue", "Red"} : std::set<std::string>{"Blue", "Black"};
        for (auto& c : colours) EXPECT_TRUE(allowed.count(c)) << c;
        EXPECT_EQ(run.Director()->Rounds(), scores + 1);
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }
}

TEST(SandboxTest, AnUntouchedPairScoresInNoArena) {
    // Nobody presses: in every arena both wrestlers must stay on their feet.
    // A pair that topples by itself (a foot across a corner of the floor,
    // a slope under the stance) hands out points for doing nothing.
    for (int arena = 0; arena < 24; ++arena)
        for (bool twoPlayers : {false, true}) {
            Testing::LogRecorder log;
            SandboxRun run(arena, twoPlayers, "");
            run.RunUntil(40000);
            int scores = 0;
            for (auto& line : log.infos) scores += line.rfind("Score: ", 0) == 0;
            EXPECT_EQ(scores, 0) << "arena " << arena << (twoPlayers ? ", two players" : ", one player");
        }
}

}  // namespace
