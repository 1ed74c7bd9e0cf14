// The rate-us rule of the game machine's IdleState and the prompt of
// AndroidRateusState: the counter, the pass-through without a prepared
// review, the no and rate buttons, and the store page after a failed launch.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Review/DesktopReviewService.h"
#include "tests/flow/GameRig.h"

namespace {

using namespace FlowTesting;
using Engine::Preferences;

constexpr const char* kStorePageLine = "Opening store page: market://details?id=com.grapplefiesta.game";

// The match's request when the prompt is due.
void RequestWhenDue(GameRig& rig) {
    // Three is the count at which the next request becomes due: the raise that follows is the
    // fourth. The prompt appears only if a review is prepared and "RATE" is not "DONE".
    Preferences::SetInt("RATEUS", 3);
    rig.showRateus->Raise("GPSM");
}

// The review arrives some frames after the request, so this steps until the state holds it, for at
// most ten frames.
void PrepareReview(GameRig& rig) {
    rig.prepareRateus->Raise("GPSM");
    for (int i = 0; i < 10 && !rig.rateus()->_playReviewInfo; ++i) rig.t.Step();
    ASSERT_TRUE(rig.rateus()->_playReviewInfo);
}

TEST(RateUsFlow, EveryFourthRequestIsDueAndWithoutAReviewPassesThroughWithinTheCall) {
    GameRig rig;
    rig.ShowMenu();
    Preferences::SetInt("RATEUS", 0);  // as the acceptance of the terms leaves it
    // Starting from 0, three requests count up to 3, the fourth is due and sets the count back to
    // 0, and the fifth begins again at 1.
    const int expectedCount[] = {1, 2, 3, 0, 1};
    for (int request = 0; request < 5; ++request) {
        SCOPED_TRACE("request " + std::to_string(request + 1));
        rig.journal.clear();
        rig.log.Clear();
        rig.showRateus->Raise("GPSM");
        EXPECT_EQ(rig.journal, Journal{"rate-us done"});  // once, and no popup
        EXPECT_EQ(rig.machine->CurrentState(), rig.idle());
        rig.prefs.Reopen();  // the count was saved
        // The default of -1 keeps a missing key apart from a count that was reset to 0.
        EXPECT_EQ(Preferences::GetInt("RATEUS", -1), expectedCount[request]);
        const bool due = request == 3;
        EXPECT_EQ(rig.log.Contains("Rate-us prompt due"), due);
        // A due request without a review enters the rate-us state and returns to idle inside the
        // same raise. The other requests are answered from idle without any change of state.
        EXPECT_EQ(rig.Entries(), due ? (std::vector<std::string>{"AndroidRateusState", "IdleState"})
                                     : std::vector<std::string>{});
        rig.t.Step(2);
    }
    // IdleState came back whole: the menu's buttons are heard again.
    rig.main->model->OnePlayerClickedCallback()();
    EXPECT_EQ(rig.machine->CurrentState(), rig.machine->_onePlayerGameState);
}

TEST(RateUsFlow, OnlyExactlyDoneEndsThePrompts) {
    struct Case {
        const char* rate;
        int countAfter;
    } cases[] = {{"DONE", 5}, {"done", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("RATE = \"") + c.rate + "\"");
        GameRig rig;
        rig.ShowMenu();
        Preferences::SetString("RATE", c.rate);
        // Five lies above the usual limit of three. A reset to 0 shows that higher counts are due
        // as well, while an untouched 5 shows that "DONE" is tested before any counting.
        Preferences::SetInt("RATEUS", 5);
        Preferences::Save();
        rig.journal.clear();
        rig.showRateus->Raise("GPSM");
        // The match waits for this event, so it must come exactly once whether or not prompts have
        // ended.
        EXPECT_EQ(CountOf(rig.journal, "rate-us done"), 1u);
        rig.prefs.Reopen();
        EXPECT_EQ(Preferences::GetInt("RATEUS"), c.countAfter);
    }
}

TEST(RateUsFlow, TheNoButtonClosesThePromptAndKeepsTheReviewForNextTime) {
    GameRig rig;
    rig.ShowMenu();
    rig.review->request.frames = 2;
    PrepareReview(rig);
    rig.journal.clear();

    RequestWhenDue(rig);
    EXPECT_EQ(rig.machine->CurrentState(), rig.rateus());
    EXPECT_EQ(rig.journal, Journal{"rateus.show"});  // the match still waits
    // Clicks are enabled only when the popup reports that it is shown. The no button disables them
    // again and starts hiding; the machine leaves the state only once the popup reports that it is
    // hidden.
    rig.rateUs->model->ShowedCallback()();
    rig.rateUs->model->NoClickedCallback()();
    EXPECT_EQ(rig.journal, (Journal{"rateus.show", "ui on", "ui off", "rateus.hide"}));
    rig.rateUs->model->HidedCallback()();
    EXPECT_EQ(rig.machine->CurrentState(), rig.idle());
    EXPECT_EQ(CountOf(rig.journal, "rate-us done"), 1u);
    // Declining stores nothing, so the prompt can become due again.
    EXPECT_FALSE(Preferences::HasKey("RATE"));
    EXPECT_TRUE(rig.review->launchedTokens.empty());

    rig.rateUs->model->HidedCallback()();  // the state let go of the popup when it was left
    EXPECT_EQ(CountOf(rig.journal, "rate-us done"), 1u);
    rig.t.Step(2);
    RequestWhenDue(rig);
    // The journal was not cleared in between, so two means one show per request. The second needed
    // no new PrepareReview, because the no button left the review in place.
    EXPECT_EQ(CountOf(rig.journal, "rateus.show"), 2u);
}

// Records, at each launch, what the store holds under "RATE" on disk.
class RateAtLaunch : public Platform::IReviewService {
public:
    RateAtLaunch(std::shared_ptr<Platform::IReviewService> inner, TempPrefs& prefs) : _inner(inner), _prefs(prefs) {}
    std::vector<std::string> rateOnDisk;

    std::shared_ptr<Platform::IReviewManager> CreateClient() override {
        // The manager holds a plain reference to this recorder, so the recorder has to outlive the
        // clients it creates.
        return std::make_shared<Manager>(_inner->CreateClient(), *this);
    }

private:
    class Manager : public Platform::IReviewManager {
    public:
        Manager(std::shared_ptr<Platform::IReviewManager> inner, RateAtLaunch& owner) : _inner(inner), _owner(owner) {}
        std::shared_ptr<Platform::ReviewOperation> RequestReviewFlow() override { return _inner->RequestReviewFlow(); }
        std::shared_ptr<Platform::ReviewOperation> LaunchReviewFlow(
            const std::shared_ptr<Platform::ReviewInfo>& info) override {
            // Reopening before the read drops values that were set but not saved. "DONE" is
            // therefore recorded only if it was saved before the launch, and "<absent>" marks a
            // missing key.
            _owner._prefs.Reopen();
            _owner.rateOnDisk.push_back(Preferences::GetString("RATE", "<absent>"));
            return _inner->LaunchReviewFlow(info);
        }

    private:
        std::shared_ptr<Platform::IReviewManager> _inner;
        RateAtLaunch& _owner;
    };
    std::shared_ptr<Platform::IReviewService> _inner;
    TempPrefs& _prefs;
};

TEST(RateUsFlow, TheRateButtonSavesDoneBeforeTheLaunchAndAFailedLaunchOpensTheStorePage) {
    struct Case {
        const char* name;
        bool desktop;
        // Configures the scripted service only. The desktop row uses another service, so its
        // NoError has no effect and the store page is still expected.
        Platform::ReviewErrorCode launch;
        bool storePage;
    } cases[] = {
        {"launch succeeds", false, Platform::ReviewErrorCode::NoError, false},
        {"launch fails", false, Platform::ReviewErrorCode::Unavailable, true},
        {"desktop stand-in", true, Platform::ReviewErrorCode::NoError, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameRig rig;
        rig.review->launch = {c.launch, "scripted failure", 3};
        std::shared_ptr<Platform::IReviewService> inner = rig.review;
        if (c.desktop) inner = std::make_shared<Platform::DesktopReviewService>();
        auto recorder = std::make_shared<RateAtLaunch>(inner, rig.prefs);
        // Must be in place before PrepareReview, so that the client used for the launch comes from
        // the recorder.
        rig.rateus()->_reviewService = recorder;
        rig.ShowMenu();
        PrepareReview(rig);
        RequestWhenDue(rig);
        rig.rateUs->model->ShowedCallback()();
        rig.journal.clear();

        rig.rateUs->model->RateClickedCallback()();
        EXPECT_EQ(recorder->rateOnDisk, std::vector<std::string>{"DONE"});
        // Right after the click the buttons are off but the popup is still up: hiding waits for
        // the launch to finish, which the steps below allow.
        EXPECT_EQ(rig.journal, Journal{"ui off"});
        rig.t.Step(5);
        EXPECT_EQ(rig.journal, (Journal{"ui off", "rateus.hide"}));
        // A launch uses up the review whether it succeeds or fails, unlike the no button, which
        // keeps it.
        EXPECT_FALSE(rig.rateus()->_playReviewInfo);
        EXPECT_EQ(rig.log.Contains(kStorePageLine), c.storePage);
        rig.rateUs->model->HidedCallback()();
        EXPECT_EQ(rig.machine->CurrentState(), rig.idle());
        EXPECT_EQ(CountOf(rig.journal, "rate-us done"), 1u);

        // Whatever the review did, the prompt is over.
        rig.t.Step(2);
        rig.journal.clear();
        RequestWhenDue(rig);
        EXPECT_EQ(rig.journal, Journal{"rate-us done"});
        // The count tells the two silent outcomes apart. A due request that merely lacked a review
        // would have reset it to 0; 3 shows that "DONE" stopped the request before the counter was
        // touched.
        EXPECT_EQ(Preferences::GetInt("RATEUS"), 3);
    }
}

TEST(RateUsFlow, AFailedRequestKeepsTheReviewPreparedBefore) {
    GameRig rig;
    rig.ShowMenu();
    rig.review->request = {Platform::ReviewErrorCode::Unavailable, "store unreachable", 1};
    rig.prepareRateus->Raise("GPSM");
    rig.t.Step(3);
    EXPECT_FALSE(rig.rateus()->_playReviewInfo);
    EXPECT_TRUE(rig.log.HasError("store unreachable"));

    // Puts the scripted request back to its default, which succeeds, so that there is a review for
    // the later failure to leave alone.
    rig.review->request = {};
    PrepareReview(rig);
    rig.review->request = {Platform::ReviewErrorCode::InternalError, "busy", 1};
    rig.prepareRateus->Raise("GPSM");
    rig.t.Step(3);
    EXPECT_EQ(rig.review->clientsCreated, 3);  // a new client per request
    ASSERT_TRUE(rig.rateus()->_playReviewInfo);
    // The second of the three requests was the one that succeeded, so its id shows that the failed
    // third did not replace the stored review.
    EXPECT_EQ(rig.rateus()->_playReviewInfo->id, "review-2");
    RequestWhenDue(rig);
    EXPECT_EQ(CountOf(rig.journal, "rateus.show"), 1u);
}

}  // namespace
