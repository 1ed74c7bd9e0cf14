/*
 * Settles a review operation with its first result, and drops a token that comes with an error.
 */
#include "platform/Review/ReviewService.h"

namespace Platform {

void ReviewOperation::Complete(ReviewErrorCode error, std::string message, std::shared_ptr<ReviewInfo> token) {
    if (_done) return;
    _done = true;
    _error = error;
    _message = std::move(message);
    _token = error == ReviewErrorCode::NoError ? std::move(token) : nullptr;
}

}  // namespace Platform
