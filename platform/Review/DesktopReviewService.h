// The review service of the desktop build: a request succeeds at once with a
// token, a launch fails at once ("no in-app review on this desktop"), so the
// rate-us flow takes its store-page path.
#pragma once
#include "platform/Review/ReviewService.h"

namespace Platform {

class DesktopReviewService : public IReviewService {
public:
    static constexpr const char* kLaunchError = "no in-app review on this desktop";
    std::shared_ptr<IReviewManager> CreateClient() override;
};

}  // namespace Platform
