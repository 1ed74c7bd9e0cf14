// The review service of the desktop build, answering as the platform
// settings' "review" field says:
//
//   "review"          request                    launch
//   "ok"              succeeds with a token      the in-game "Thanks for rating" dialog; completes
//                                                without error when the player closes it
//                                                (RatingOkayButton, Enter or Escape)
//   "request-error"   fails                      (never reached: no token)
//   "launch-error"    succeeds with a token      fails at once
//
// A service built without a scene has nowhere to show the dialog: its
// launches fail at once, as "launch-error" does, so the rate-us flow takes
// its store-page path.
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "platform/Review/ReviewService.h"

namespace Platform {

class DesktopReviewService : public IReviewService {
public:
    static constexpr const char* kLaunchError = "no in-app review on this desktop";
    static constexpr const char* kRequestError = "the store could not prepare a review";
    static constexpr const char* kDialogTitle = "Thanks for rating";
    static constexpr const char* kOkayButton = "RatingOkayButton";

    // `scene` shows the dialog and must outlive the service (the scene owns the state that holds it).
    explicit DesktopReviewService(Engine::Scene* scene = nullptr);
    std::shared_ptr<IReviewManager> CreateClient() override;

private:
    Engine::Scene* _scene;
    std::shared_ptr<IReviewManager> _client;
};

}  // namespace Platform
