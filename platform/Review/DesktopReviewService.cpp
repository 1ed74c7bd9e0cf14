#include "platform/Review/DesktopReviewService.h"

namespace Platform {

namespace {

class DesktopReviewManager : public IReviewManager {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        auto op = std::make_shared<ReviewOperation>();
        op->Complete(ReviewErrorCode::NoError, {}, std::make_shared<ReviewInfo>(ReviewInfo{"desktop-review"}));
        return op;
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info) override {
        auto op = std::make_shared<ReviewOperation>();
        if (!info) op->Complete(ReviewErrorCode::InvalidRequest, "no prepared review to launch");
        else op->Complete(ReviewErrorCode::Unavailable, DesktopReviewService::kLaunchError);
        return op;
    }
};

}  // namespace

std::shared_ptr<IReviewManager> DesktopReviewService::CreateClient() { return std::make_shared<DesktopReviewManager>(); }

}  // namespace Platform
