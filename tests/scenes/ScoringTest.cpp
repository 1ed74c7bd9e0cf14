// Scores on a real Box2D world: a head pushed onto the floor scores for the
// other wrestler, in the colours of both game types; spawn places the pair at
// the arena's position and starts it up 30 frame updates later.
#include "foundation/Events/Wire.h"
#include "engine/core/Assets.h"
#include "scenes/AssetPaths.h"
#include "tests/scenes/PlayField.h"
#include "wrestlers/MetaMVVM/View/CharsMetaView.h"

namespace {

using Testing::PlayField;

// Drives one wrestler's head outwards and down until a score arrives.
void PushHeadDown(PlayField& f, Testing::TestGame& game, Engine::SceneObject* pair, const std::string& wrestler,
                  float outwards, const std::vector<CharType>& scores) {
    Engine::SceneObject* head = pair->FindChild(wrestler)->FindChild("Head");
    ASSERT_NE(head, nullptr) << wrestler;
    auto* body = head->GetComponent<Engine::Rigidbody2D>();
    for (int frame = 0; frame < 300 && scores.empty(); ++frame) {
        body->SetVelocity({outwards * 3.0f, -6.0f});
        game.Step();
    }
    (void)f;
}

TEST_F(PlayField, AHeadOnTheGroundScoresForTheOtherWrestlerInBothGameTypes) {
    struct Case {
        bool isBot;
        const char* wrestler;  // whose head goes down
        float outwards;
        CharType scorer;
    };
    const Case cases[] = {
        {true, "BlackChar", -1, CharType::Blue},
        {true, "BlueChar", +1, CharType::Black},
        {false, "RedChar", -1, CharType::Blue},
        {false, "BlueChar", +1, CharType::Red},
    };
    for (const Case& c : cases) {
        scores.clear();
        StartRound(0, c.isBot);
        ASSERT_NE(Pair(), nullptr);
        EXPECT_EQ(Pair()->name, c.isBot ? "BlueBlackCharsView" : "BlueRedCharsView");
        EXPECT_EQ(Pair()->tag, "Player");
        game.StepGameMs(300);
        ASSERT_TRUE(scores.empty()) << "nobody is down yet";
        PushHeadDown(*this, game, Pair(), c.wrestler, c.outwards, scores);
        game.StepGameMs(500);
        EXPECT_EQ(scores, std::vector<CharType>{c.scorer}) << c.wrestler << (c.isBot ? " (one player)" : " (two players)");
        chars->BotActiveCommand()(false);
    }
}

TEST_F(PlayField, SpawnPlacesThePairAtTheArenasPositionAndStartsItUpThirtyFramesLater) {
    auto& db = Engine::AssetDatabase::Instance();
    int startups = 0;
    game.scene().BeginBuild();
    Core::Events::Wire(db.Get<Core::Events::GameEvent>(Scenes::AssetPaths::kStartupCharViewsGE))
        .To(game.scene().CreateObject("Probe"), [&] { ++startups; });
    game.scene().EndBuild();

    wrestlers.activeMapIndex->Value = 3;
    map->SpawnCommand()(3);
    chars->SpawnCommand()(true);
    std::vector<Engine::SceneObject*> pairs = Tagged("Player");
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0]->transform.Position(), db.Get<Chars::CharStorage>(Scenes::AssetPaths::kCharStorage)->SpawnPositions[3]);
    game.Step(Chars::MetaMVVM::View::CharsMetaView::kStartupDelayFrames - 1);
    EXPECT_EQ(startups, 0);
    EXPECT_EQ(Pair(), pairs[0]) << "the pair has reported itself";
    game.Step();
    EXPECT_EQ(startups, 1);

    // The next round's pair replaces it.
    chars->DestroyCommand()();
    chars->SpawnCommand()(false);
    game.Step(3);
    pairs = Tagged("Player");
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0]->name, "BlueRedCharsView");
    EXPECT_EQ(Pair(), pairs[0]);
}

}  // namespace
