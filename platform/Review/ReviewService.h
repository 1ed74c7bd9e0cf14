// The store's in-app review service, as the game uses it:
//
//   auto client = service->CreateClient();
//   auto request = client->RequestReviewFlow();          // async
//   co_await Engine::WaitUntil([&] { return request->IsDone(); });
//   if (request->Succeeded()) token = request->Token();   // a prepared review
//   auto launch = client->LaunchReviewFlow(token);        // async, error code only
//
// Operations complete on the main thread; callers poll IsDone() once per
// frame. Whether the store shows anything is its own decision: the game only
// relies on the completion and the error code.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Platform {

// What a review operation ended with; only NoError is a success.
enum class ReviewErrorCode : int32_t {
    NoError = 0,
    Unavailable = 1,     // no in-app review on this device or store
    InvalidRequest = 2,  // e.g. a launch without a prepared review
    InternalError = 3,
};

// A prepared review, handed back to the service to launch it.
struct ReviewInfo {
    std::string id;
};

// One asynchronous operation of the service. Completes once; later
// completions are ignored.
class ReviewOperation {
public:
    bool IsDone() const { return _done; }
    // Meaningful once done.
    ReviewErrorCode Error() const { return _error; }
    bool Succeeded() const { return _done && _error == ReviewErrorCode::NoError; }
    const std::string& ErrorMessage() const { return _message; }
    // The prepared review of a successful request; null otherwise.
    const std::shared_ptr<ReviewInfo>& Token() const { return _token; }

    // For implementations of the service.
    void Complete(ReviewErrorCode error, std::string message = {}, std::shared_ptr<ReviewInfo> token = nullptr);
    // Back to not done, for an implementation that keeps its operations.
    void Restart() {
        _done = false;
        _error = ReviewErrorCode::NoError;
        _message.clear();
        _token = nullptr;
    }

private:
    bool _done = false;
    ReviewErrorCode _error = ReviewErrorCode::NoError;
    std::string _message;
    std::shared_ptr<ReviewInfo> _token;
};

// A client of the service.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    // Prepares a review; on success the operation's Token() holds it.
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    // Launches a prepared review (a null one fails with InvalidRequest).
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info) = 0;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual std::shared_ptr<IReviewManager> CreateClient() = 0;
};

}  // namespace Platform
