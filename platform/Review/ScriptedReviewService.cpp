/*
 * Answers review calls from outcomes set on the service and records what was asked. Clients hold a
 * reference to the service, so an outcome changed between calls applies to the next one, and the
 * service must outlive its clients. Both calls end in Finish, which completes the operation at
 * once or leaves it to a coroutine.
 */
#include "platform/Review/ScriptedReviewService.h"

namespace Platform {

class ScriptedReviewService::Manager : public IReviewManager {
public:
    explicit Manager(ScriptedReviewService& service) : _service(service) {}

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        auto op = std::make_shared<ReviewOperation>();
        const int n = ++_service.requests;
        Finish(op, _service.request, std::make_shared<ReviewInfo>(ReviewInfo{"review-" + std::to_string(n)}));
        return op;
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info) override {
        auto op = std::make_shared<ReviewOperation>();
        _service.launchedTokens.push_back(info ? info->id : std::string());
        Outcome outcome = _service.launch;
        // Keeps the scripted delay: with frames = 3, a launch without a token still fails only
        // after three frames.
        if (!info) outcome = {ReviewErrorCode::InvalidRequest, "no prepared review to launch", outcome.frames};
        Finish(op, outcome, nullptr);
        return op;
    }

private:
    ScriptedReviewService& _service;
};

std::shared_ptr<IReviewManager> ScriptedReviewService::CreateClient() {
    ++clientsCreated;
    return std::make_shared<Manager>(*this);
}

void ScriptedReviewService::Finish(const std::shared_ptr<ReviewOperation>& op, const Outcome& outcome,
                                   std::shared_ptr<ReviewInfo> token) {
    if (outcome.frames <= 0) op->Complete(outcome.error, outcome.message, std::move(token));
    else FinishLater(op, outcome, std::move(token));
}

// Parameters are taken by value because the coroutine outlives the call: references could dangle
// once Finish returns.
Engine::Task ScriptedReviewService::FinishLater(std::shared_ptr<ReviewOperation> op, Outcome outcome,
                                                std::shared_ptr<ReviewInfo> token) {
    co_await Engine::Frames(outcome.frames);
    op->Complete(outcome.error, outcome.message, std::move(token));
}

}  // namespace Platform
