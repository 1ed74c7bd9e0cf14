// The desktop review service by the "review" setting: the thanks dialog on
// launch, or a failure where the setting asks for one.
#include <gtest/gtest.h>

#include "engine/ui/UIInput.h"
#include "platform/Dialogs/SystemDialog.h"
#include "platform/PlatformSettings.h"
#include "platform/Review/DesktopReviewService.h"
#include "tests/support/TestGame.h"

namespace {

using Platform::DesktopReviewService;
using Platform::ReviewErrorCode;

TEST(DesktopReview, FollowsTheReviewSettingAndTheThanksDialogCompletesTheLaunchWhenClosed) {
    // A request can succeed and its launch still fail, so the two outcomes are listed apart;
    // dialog says whether the launch has to wait for the player.
    struct Case {
        const char* setting;
        bool withScene;
        bool requestOk;
        bool dialog;
        ReviewErrorCode launch;
    } cases[] = {
        {"ok", true, true, true, ReviewErrorCode::NoError},
        {"request-error", true, false, false, ReviewErrorCode::InvalidRequest},
        {"launch-error", true, true, false, ReviewErrorCode::Unavailable},
        {"ok", false, true, false, ReviewErrorCode::Unavailable},  // nowhere to show the dialog
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + (c.withScene ? "" : " without a scene"));
        Testing::TestGame t;
        Platform::PlatformSettings settings;
        settings.review = c.setting;
        Platform::PlatformSettings::Set(settings);
        // A null scene is allowed: the request still succeeds, and only the launch fails.
        DesktopReviewService service(c.withScene ? &t.scene() : nullptr);
        auto client = service.CreateClient();
        auto request = client->RequestReviewFlow();
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Succeeded(), c.requestOk);
        if (!c.requestOk) {
            EXPECT_EQ(request->ErrorMessage(), DesktopReviewService::kRequestError);
        }

        // Also launched after a failed request, with whatever token that gives, and this has to
        // end in InvalidRequest.
        auto launch = client->LaunchReviewFlow(request->Token());
        // Put back while the dialog is still open, so the rest of the launch may not depend on the
        // setting.
        Platform::PlatformSettings::Set({});
        // No frame has run yet, so the dialog must be up when the launch call returns.
        auto* dialog = Platform::SystemDialog::Showing(t.scene());
        ASSERT_EQ(dialog != nullptr, c.dialog);
        if (c.dialog) {
            EXPECT_EQ(dialog->Content().title, "Thanks for rating");
            t.Step(3);
            EXPECT_FALSE(launch->IsDone());  // until the player closes it
            ASSERT_TRUE(Engine::UIInput::Get().Tap(DesktopReviewService::kOkayButton));
        }
        // Without a dialog the launch is finished at once; with one, as soon as the tap returns.
        ASSERT_TRUE(launch->IsDone());
        EXPECT_EQ(launch->Error(), c.launch);
        // The dialog gets one frame to leave the scene.
        t.Step();
        EXPECT_EQ(Platform::SystemDialog::Showing(t.scene()), nullptr);
    }
}

}  // namespace
