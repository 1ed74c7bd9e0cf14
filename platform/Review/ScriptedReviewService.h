// A review service whose answers are set beforehand, for tests and scripted
// runs. Each operation completes with its outcome after `frames` frame
// updates (0: at once, inside the call), on the main thread.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "platform/Review/ReviewService.h"

namespace Platform {

class ScriptedReviewService : public IReviewService {
public:
    struct Outcome {
        ReviewErrorCode error = ReviewErrorCode::NoError;
        std::string message;
        int frames = 0;
    };

    Outcome request;  // a successful request hands out "review-1", "review-2", ...
    Outcome launch;   // a launch without a token fails with InvalidRequest whatever is set

    // What the game asked for, in order.
    int clientsCreated = 0;
    int requests = 0;
    std::vector<std::string> launchedTokens;  // "" for a launch without a token

    std::shared_ptr<IReviewManager> CreateClient() override;

private:
    class Manager;
    static void Finish(const std::shared_ptr<ReviewOperation>& op, const Outcome& outcome,
                       std::shared_ptr<ReviewInfo> token);
    static Engine::Task FinishLater(std::shared_ptr<ReviewOperation> op, Outcome outcome,
                                    std::shared_ptr<ReviewInfo> token);
};

}  // namespace Platform
