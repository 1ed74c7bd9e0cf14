// The review service stand-ins and the store page.
#include <gtest/gtest.h>

#include "platform/Review/DesktopReviewService.h"
#include "platform/Review/ScriptedReviewService.h"
#include "platform/StorePage.h"
#include "tests/support/TestGame.h"

namespace {

using Platform::ReviewErrorCode;

// Covers a review service that answers by a script and the desktop one made without a scene, then
// the store page. With both services a client makes a request, and the token from it goes into the
// launch. The script sits in the service's request and launch members as outcome, message and
// number of frames, so it has to be set before the call it is meant for.
TEST(ReviewService, ScriptedOperationsCompleteAfterTheirFramesWithTheirOutcome) {
    Testing::TestGame t;
    Platform::ScriptedReviewService service;
    service.request.frames = 2;
    service.launch = {ReviewErrorCode::Unavailable, "not now", 1};
    auto client = service.CreateClient();

    auto request = client->RequestReviewFlow();
    t.Step();
    // Scripted for two frames: still open after the first step, done after the second.
    EXPECT_FALSE(request->IsDone());
    t.Step();
    ASSERT_TRUE(request->Succeeded());
    ASSERT_TRUE(request->Token());
    EXPECT_EQ(request->Token()->id, "review-1");

    auto launch = client->LaunchReviewFlow(request->Token());
    // Without a token the launch ends with InvalidRequest although the script says Unavailable. It
    // is still recorded, with an empty id.
    auto blind = client->LaunchReviewFlow(nullptr);
    t.Step();
    EXPECT_EQ(launch->Error(), ReviewErrorCode::Unavailable);
    EXPECT_EQ(launch->ErrorMessage(), "not now");
    EXPECT_EQ(blind->Error(), ReviewErrorCode::InvalidRequest);
    EXPECT_FALSE(blind->Token());
    EXPECT_EQ(service.launchedTokens, (std::vector<std::string>{"review-1", ""}));

    service.request = {ReviewErrorCode::InternalError, "down", 0};
    auto failed = client->RequestReviewFlow();  // at once, inside the call
    EXPECT_TRUE(failed->IsDone());
    EXPECT_FALSE(failed->Succeeded());
    EXPECT_FALSE(failed->Token());
}

TEST(ReviewService, TheDesktopPreparesAReviewButCannotLaunchItSoTheStorePageIsLogged) {
    Testing::LogRecorder log;
    // The service is a temporary that is gone after this line, so the client has to work without
    // it.
    auto client = Platform::DesktopReviewService().CreateClient();
    auto request = client->RequestReviewFlow();
    ASSERT_TRUE(request->Succeeded());
    auto launch = client->LaunchReviewFlow(request->Token());
    ASSERT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->ErrorMessage(), "no in-app review on this desktop");

    Platform::StorePage page;
    EXPECT_EQ(page.Open(), "market://details?id=com.grapplefiesta.game");
    page.appDetailsAddress = "https://store.example/app/";
    page.packageId = "org.other";
    // The package id is put straight after the address, so the address must bring its own closing
    // slash.
    EXPECT_EQ(page.Open(), "https://store.example/app/org.other");
    EXPECT_EQ(log.infos, (std::vector<std::string>{"Opening store page: market://details?id=com.grapplefiesta.game",
                                                   "Opening store page: https://store.example/app/org.other"}));
}

}  // namespace
