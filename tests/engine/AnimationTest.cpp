/*
 * Checks the animation state machine that runs controllers written as JSON. Most tests share one
 * controller and one animator: a trigger is set, the shared Animation clock is advanced by a
 * chosen number of milliseconds, and the state, the pose and the recorded behaviour calls are then
 * compared. Triggers are only acted on during an advance, so each SetTrigger is followed by one
 * before its effect is checked. One test lets the game's frame loop do the advancing, and the last
 * feeds in faulty controllers and checks the error texts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/animation/Animator.h"
#include "tests/support/TestGame.h"

using Engine::Animator;
using Engine::AnimatorController;

namespace {

// Behaviours are registered by type and attached by kind name, so the tests hold no instance to
// ask; the calls are gathered here instead, in order across all states.
std::vector<std::string> g_events;

// Only states that list "TestRecording" report here. Startup and Hide do not, so passing through
// them leaves no trace in g_events.
struct RecordingBehaviour : Engine::StateMachineBehaviour {
    void OnStateEnter(Animator&, const std::string& state) override { g_events.push_back("enter " + state); }
    void OnStateExit(Animator&, const std::string& state) override { g_events.push_back("exit " + state); }
};

// The show/hide contract: entry leads by itself to AfterStartup, SHOW through
// a 200 ms clip to AfterShow, HIDE through a 100 ms clip to AfterHide.
const char* kShowHide = R"({
  "entry": "Startup",
  "states": [
    { "name": "Startup", "pose": { "alpha": 0, "scale": 0.5 },
      "transitions": [ { "onEnd": true, "to": "AfterStartup" } ] },
    { "name": "AfterStartup", "behaviours": ["TestRecording"],
      "transitions": [ { "trigger": "SHOW", "to": "Show" } ] },
    { "name": "Show", "clip": { "duration": 200, "to": { "alpha": 1, "scale": 1, "offset": [0, -40] } },
      "behaviours": ["TestRecording"], "transitions": [ { "onEnd": true, "to": "AfterShow" } ] },
    { "name": "AfterShow", "behaviours": ["TestRecording"],
      "transitions": [ { "trigger": "HIDE", "to": "Hide" } ] },
    { "name": "Hide", "clip": { "duration": 100, "ease": "InQuad", "to": { "alpha": 0, "scale": 0.5 } },
      "transitions": [ { "onEnd": true, "to": "AfterHide" } ] },
    { "name": "AfterHide", "behaviours": ["TestRecording"] }
  ] })";

// The kind has to be registered before SetController, which throws on a behaviour kind it does not
// know. The event list outlives each fixture, so it is emptied for every test.
struct AnimatorFixture : ::testing::Test {
    Testing::TestGame t;
    Animator* animator = nullptr;
    void SetUp() override {
        Engine::StateMachineBehaviour::RegisterKind<RecordingBehaviour>("TestRecording");
        g_events.clear();
        auto* obj = t.scene().CreateObject("Item");
        animator = obj->AddComponent<Animator>();
        animator->SetController(AnimatorController::FromJson(nlohmann::json::parse(kShowHide), "test"));
    }
};

}  // namespace

TEST_F(AnimatorFixture, WalksTheShowHideContractAndTellsBehavioursInOrder) {
    // Startup has no clip, so its onEnd transition is due at once and an advance of 0 ms is enough
    // to reach AfterStartup.
    Engine::Animation::Get().Advance(0);
    EXPECT_EQ(animator->CurrentState(), "AfterStartup");
    EXPECT_EQ(g_events, (std::vector<std::string>{"enter AfterStartup"}));

    animator->SetTrigger("SHOW");
    Engine::Animation::Get().Advance(100);
    EXPECT_EQ(animator->CurrentState(), "Show");
    // 100 of 200 ms is halfway with no ease given: alpha 0 to 1 gives 0.5, scale 0.5 to 1 gives
    // 0.75, and offset y 0 to -40 gives -20.
    EXPECT_NEAR(animator->Pose().alpha, 0.5f, 1e-4);
    EXPECT_NEAR(animator->Pose().scale.x, 0.75f, 1e-4);
    EXPECT_NEAR(animator->Pose().offset.y, -20.0f, 1e-4);

    // The clip ends inside this advance; the 50 ms left over count in AfterShow.
    Engine::Animation::Get().Advance(150);
    EXPECT_EQ(animator->CurrentState(), "AfterShow");
    EXPECT_FLOAT_EQ(animator->StateTimeMs(), 50);
    // AfterShow sets no pose of its own, so the end values of the Show clip stay.
    EXPECT_FLOAT_EQ(animator->Pose().alpha, 1);

    animator->SetTrigger("HIDE");
    // One advance far longer than the 100 ms clip must still go through Hide and on to AfterHide.
    Engine::Animation::Get().Advance(1000);
    EXPECT_EQ(animator->CurrentState(), "AfterHide");
    EXPECT_FLOAT_EQ(animator->Pose().alpha, 0);
    EXPECT_EQ(g_events, (std::vector<std::string>{"enter AfterStartup", "exit AfterStartup", "enter Show",
                                                  "exit Show", "enter AfterShow", "exit AfterShow",
                                                  "enter AfterHide"}));
}

TEST_F(AnimatorFixture, ReactivationRestartsFromTheEntryStateAfterTheActivatorHasHookedIn) {
    Engine::Animation::Get().Advance(0);
    animator->SetTrigger("SHOW");
    // 200 ms finish the Show clip and the other 100 ms pass in AfterShow.
    Engine::Animation::Get().Advance(300);
    ASSERT_EQ(animator->CurrentState(), "AfterShow");

    animator->Object().SetActive(false);
    animator->SetTrigger("HIDE");  // dropped by the restart
    // Cleared after the deactivation, so that whatever is recorded from here on comes from the
    // activation or the advance after it.
    g_events.clear();
    animator->Object().SetActive(true);
    // Nothing is told inside the activation itself.
    EXPECT_TRUE(g_events.empty());
    // The state name stays empty until the next advance, yet alpha has already gone from the 1
    // left by Show to the 0 of the Startup pose.
    EXPECT_EQ(animator->CurrentState(), "");
    EXPECT_FLOAT_EQ(animator->Pose().alpha, 0);
    Engine::Animation::Get().Advance(10);
    EXPECT_EQ(animator->CurrentState(), "AfterStartup");
    // A HIDE that outlived the restart would wait and be taken as soon as AfterShow was next
    // reached.
    EXPECT_FALSE(animator->IsTriggerPending("HIDE"));
    EXPECT_EQ(g_events, (std::vector<std::string>{"enter AfterStartup"}));
}

TEST_F(AnimatorFixture, ATriggerNoTransitionTakesWaitsUntilOneDoes) {
    Engine::Animation::Get().Advance(0);
    // AfterStartup only has a transition for SHOW, so HIDE stays pending through the advance and
    // through the whole Show clip.
    animator->SetTrigger("HIDE");
    Engine::Animation::Get().Advance(10);
    EXPECT_EQ(animator->CurrentState(), "AfterStartup");
    animator->SetTrigger("SHOW");
    Engine::Animation::Get().Advance(200);
    // Show ended, AfterShow took the pending HIDE at once.
    EXPECT_EQ(animator->CurrentState(), "Hide");
}

TEST_F(AnimatorFixture, TheFrameLoopAdvancesByGameTime) {
    Engine::Time::SetTimeScale(1.6f);
    t.Step(2);  // the first frame adds no time
    ASSERT_EQ(animator->CurrentState(), "AfterStartup");
    animator->SetTrigger("SHOW");
    // 200 ms of game time at scale 1.6 are 125 ms of real time: 8 frames of 1/60 s.
    t.Step(7);
    // Seven frames give 7 x 16.67 x 1.6, about 187 ms of game time, just short of the clip's 200;
    // the eighth brings it to about 213.
    EXPECT_EQ(animator->CurrentState(), "Show");
    t.Step(1);
    EXPECT_EQ(animator->CurrentState(), "AfterShow");
    // The scale is set through a static call rather than on this fixture's game, so it is put back
    // to 1.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorFixture, BehavioursAreFoundByKindPerAnimator) {
    auto kinds = animator->GetBehaviours<RecordingBehaviour>();
    // One instance for each state that lists the kind: AfterStartup, Show, AfterShow and
    // AfterHide. They can be found before any advance has entered a state.
    EXPECT_EQ(kinds.size(), 4u);
    auto* other = t.scene().CreateObject("Other")->AddComponent<Animator>();
    other->SetController(AnimatorController::FromJson(nlohmann::json::parse(kShowHide), "t2"));
    // The same JSON gives the second animator instances of its own, so state kept in a behaviour
    // is not shared between objects.
    EXPECT_NE(other->GetBehaviour<RecordingBehaviour>(), animator->GetBehaviour<RecordingBehaviour>());
}

TEST(AnimatorController, FaultyControllersAreClearErrorsNamingTheSource) {
    // `fragment` is only a part of the expected message, so the wording around it may change
    // without breaking the case.
    struct Case {
        const char* json;
        const char* fragment;
    };
    // The scale of 1e39 is beyond what a float can hold; the message must still print it as 1e+39,
    // so the range has to be checked before the value is narrowed.
    const Case cases[] = {
        {R"({"entry":"A","states":[{"name":"B"}]})", "entry state \"A\" is not defined"},
        {R"({"entry":"A","states":[{"name":"A","transitions":[{"onEnd":true,"to":"Z"}]}]})", "unknown state \"Z\""},
        {R"({"entry":"A","states":[{"name":"A","transitions":[{"to":"A"}]}]})", "needs \"trigger\" or \"onEnd\""},
        {R"({"entry":"A","states":[{"name":"A","clip":{"duration":10,"ease":"Wobbly","to":{}}}]})",
         "unknown ease \"Wobbly\""},
        {R"({"entry":"A","states":[{"name":"A"},{"name":"A"}]})", "defined twice"},
        {R"({"states":[]})", "animator controller \"bad.json\""},
        // Values out of range name the state, the key, the value and the range.
        {R"({"entry":"A","states":[{"name":"A","clip":{"duration":1e9,"to":{}}}]})",
         "\"state \"A\" clip.duration\" is 1000000000, must be 0 to 60000"},
        {R"({"entry":"A","states":[{"name":"A","clip":{"duration":-5,"to":{}}}]})", "is -5, must be 0 to 60000"},
        {R"({"entry":"A","states":[{"name":"A","pose":{"alpha":-0.5}}]})", "pose.alpha\" is -0.5, must be 0 to 1"},
        {R"({"entry":"A","states":[{"name":"A","pose":{"scale":1e39}}]})", "pose.scale\" is 1e+39, must be -100 to 100"},
        {R"({"entry":"A","states":[{"name":"A","clip":{"to":{"offset":[0,2e4]}}}]})",
         "clip.to.offset[1]\" is 20000, must be -10000 to 10000"},
    };
    for (auto& c : cases) {
        try {
            AnimatorController::FromJson(nlohmann::json::parse(c.json), "bad.json");
            // Reached only when no exception came. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
        }
    }
    Testing::TestGame t;
    auto* a = t.scene().CreateObject("X")->AddComponent<Animator>();
    // An unknown behaviour kind passes FromJson and is refused only by SetController, so the
    // parsing stands outside the try block. The message must still name the source given to
    // FromJson.
    auto c = AnimatorController::FromJson(
        nlohmann::json::parse(R"({"entry":"A","states":[{"name":"A","behaviours":["NoSuchKind"]}]})"), "k.json");
    try {
        a->SetController(c);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchKind"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("k.json"), std::string::npos);
    }
    // Load reports a missing controller file with the engine's own AssetError type.
    EXPECT_THROW(AnimatorController::Load("ui/animators/DoesNotExist.json"), Engine::AssetError);
}
