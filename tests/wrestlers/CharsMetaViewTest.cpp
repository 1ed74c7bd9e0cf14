// The wrestlers' meta view against a recorded pair model: handshake, spawn
// position and startup delay, command forwarding and score colours.
#include <gtest/gtest.h>

#include "tests/support/TestGame.h"
#include "tests/wrestlers/ChannelLog.h"
#include "wrestlers/MVVM/Model/CharsModel.h"
#include "wrestlers/MetaMVVM/View/CharsMetaView.h"

namespace {

using Chars::MetaMVVM::View::CharsMetaView;
using Chars::MVVM::Model::CharsModel;

// The view stands between a pair model, whose commands are recorded in `calls`, and channels
// recorded in `log`. Tests call the view's callbacks to check the way down to the pair, and the
// model's score callbacks to check the way back up.
class CharsMetaViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scene = game.scene();
        scene.BeginBuild();
        log = std::make_unique<Testing::ChannelLog>(scene);
        view = scene.CreateObject("CharsMetaView")->AddComponent<CharsMetaView>();
        view->_viewReadyGE = log->Make("viewReady");
        view->_blackScoresGE = log->Make("black");
        view->_blueScoresGE = log->Make("blue");
        view->_redScoresGE = log->Make("red");
        // Makes the view read the arena index from the shared variable, so a test can change
        // arenas by writing index->Value.
        view->_activeMapIndex.UseConstant = false;
        view->_activeMapIndex.Variable = index;
        view->_spawnStorage = std::make_shared<Chars::CharStorage>();
        // Entry i is (i, 10 + i, 0), so a position shows which index it came from: 3 gives (3, 13,
        // 0). Valid indices run from 0 to 4.
        for (int i = 0; i < 5; ++i) view->_spawnStorage->SpawnPositions.push_back({float(i), 10.0f + i, 0});
        scene.EndBuild();

        // The inner closure keeps the bare pointer, which is fine for string literals because they
        // last as long as the program.
        auto record = [this](const char* what) { return [this, what] { calls.push_back(what); }; };
        model->SpawnCharsCommand() += [this](Engine::Vec3 p, bool isBot) {
            // The arguments go to `spawns` and the name to `calls`, so that the order of spawn and
            // startup can be compared too.
            spawns.push_back({p, isBot});
            calls.push_back("spawn");
        };
        model->DestroyCharsCommand() += record("destroy");
        model->StartupCharsCommand() += record("startup");
        model->ReleaseCharsCommand() += record("release");
        model->OpenLeftCharLegCommand() += record("openLeft");
        model->CloseLeftCharLegCommand() += record("closeLeft");
        model->OpenRightCharLegCommand() += record("openRight");
        model->CloseRightCharLegCommand() += record("closeRight");
        model->LockCharsCommand() += record("lock");
        model->UnlockCharsCommand() += record("unlock");
    }
    // Needed before commands or scores are tried: the view must have received the model and run a
    // frame with it.
    void Join() {
        view->OnModelInitedCallback(model);
        game.Step();
        ASSERT_TRUE(view->ModelInited());
    }

    Testing::TestGame game;
    std::unique_ptr<Testing::ChannelLog> log;
    CharsMetaView* view = nullptr;
    std::shared_ptr<Core::Variables::IntVariable> index = std::make_shared<Core::Variables::IntVariable>();
    std::shared_ptr<CharsModel> model = std::make_shared<CharsModel>();
    std::vector<std::string> calls;
    std::vector<std::pair<Engine::Vec3, bool>> spawns;
};

TEST_F(CharsMetaViewTest, ViewReadyFollowsThePairModelOncePerEnabling) {
    game.Step(2);
    EXPECT_TRUE(log->raised.empty()) << "no pair model yet";
    Join();
    // A further frame with the same model must not repeat the signal.
    game.Step();
    EXPECT_EQ(log->raised, std::vector<std::string>{"viewReady"});
    // Switching off and on signals again without a new announcement, and the two frames after it
    // add one entry, not two.
    view->Object().SetActive(false);
    view->Object().SetActive(true);
    game.Step(2);
    EXPECT_EQ(log->raised, (std::vector<std::string>{"viewReady", "viewReady"}));
}

TEST_F(CharsMetaViewTest, ReannouncingAModelLeavesOneScoreHandlerEach) {
    Join();
    // Announces the same model twice and then another. A handler added again would raise one score
    // twice, so the count must stay 1, also on the model that was replaced.
    view->OnModelInitedCallback(model);
    game.Step();
    auto fresh = std::make_shared<CharsModel>();
    view->OnModelInitedCallback(fresh);
    game.Step();
    for (auto* m : {model.get(), fresh.get()}) {
        EXPECT_EQ(m->LeftCharScoresCallback().Count(), 1u);
        EXPECT_EQ(m->RightCharScoresCallback().Count(), 1u);
    }
    // The models live with the game scene; a gone meta view leaves them clean.
    game.scene().Destroy(&view->Object());
    game.Step();
    for (auto* m : {model.get(), fresh.get()}) {
        EXPECT_EQ(m->LeftCharScoresCallback().Count(), 0u);
        EXPECT_EQ(m->RightCharScoresCallback().Count(), 0u);
    }
}

TEST_F(CharsMetaViewTest, SpawnUsesTheActiveArenasPositionAndStartsUpThirtyFramesLater) {
    Join();
    // Set after joining, so the position must be looked up at the moment of the spawn.
    index->Value = 3;
    view->SpawnCallback(true);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].first, (Engine::Vec3{3, 13, 0}));
    EXPECT_TRUE(spawns[0].second);
    // Stops one frame short of the delay to show that startup is not early; the single step after
    // it shows that it is not late.
    game.Step(CharsMetaView::kStartupDelayFrames - 1);
    EXPECT_EQ(calls, std::vector<std::string>{"spawn"});
    game.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"spawn", "startup"}));

    index->Value = 1;
    view->SpawnCallback(false);
    EXPECT_EQ(spawns.back().first, (Engine::Vec3{1, 11, 0}));
    EXPECT_FALSE(spawns.back().second);
}

TEST_F(CharsMetaViewTest, SpawnAtAnIndexOutsideTheStorageSpawnsNothing) {
    Join();
    Testing::LogRecorder rec;
    // One past the last of the five entries, the nearest index that must be refused.
    index->Value = 5;
    view->SpawnCallback(true);
    // Runs past the whole delay, because a failed spawn must not leave a startup waiting for a
    // pair that was never made.
    game.Step(CharsMetaView::kStartupDelayFrames + 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(rec.HasError("Index was out of range"));
}

TEST_F(CharsMetaViewTest, CommandsReachThePairModel) {
    Join();
    // No frame is stepped between these calls and the check, so forwarding has to happen inside
    // the callbacks themselves.
    view->LeftPressedCallback();
    view->LeftReleasedCallback();
    view->RightPressedCallback();
    view->RightReleasedCallback();
    view->LockCharsCallback();
    view->UnlockCharsCallback();
    view->ReleaseCallback();
    view->DestroyCallback();
    EXPECT_EQ(calls, (std::vector<std::string>{"openLeft", "closeLeft", "openRight", "closeRight", "lock", "unlock",
                                               "release", "destroy"}));
}

TEST_F(CharsMetaViewTest, SideScoresBecomeColoursByTheBotFlag) {
    Join();
    // The flag changes after the score handlers were attached, so it is read when a score arrives.
    // Left gives black with the bot and red without, while right gives blue both times.
    view->BotActiveCallback(true);
    model->LeftCharScoresCallback()();
    model->RightCharScoresCallback()();
    view->BotActiveCallback(false);
    model->LeftCharScoresCallback()();
    model->RightCharScoresCallback()();
    EXPECT_EQ(log->raised, (std::vector<std::string>{"black", "blue", "red", "blue"}));
}

}  // namespace
