#include "platform/Review/DesktopReviewService.h"

#include "engine/core/Log.h"
#include "platform/Dialogs/SystemDialog.h"
#include "platform/PlatformSettings.h"

namespace Platform {

namespace {

class DesktopReviewManager : public IReviewManager {
public:
    explicit DesktopReviewManager(Engine::Scene* scene)
        : _scene(scene), _token(std::make_shared<ReviewInfo>(ReviewInfo{"desktop-review"})) {}

    // The request is kept and handed out again once nobody else holds it, so
    // no one can tell it from a new one. The desktop store prepares the same
    // review every time: one token serves every request.
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        if (!_request || _request.use_count() > 1) _request = std::make_shared<ReviewOperation>();
        else _request->Restart();
        if (PlatformSettings::Current().review == "request-error") {
            _request->Complete(ReviewErrorCode::InternalError, DesktopReviewService::kRequestError);
        } else {
            _request->Complete(ReviewErrorCode::NoError, {}, _token);
        }
        return _request;
    }

    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info) override {
        auto op = std::make_shared<ReviewOperation>();
        if (!info) {
            op->Complete(ReviewErrorCode::InvalidRequest, "no prepared review to launch");
        } else if (!_scene || PlatformSettings::Current().review == "launch-error") {
            op->Complete(ReviewErrorCode::Unavailable, DesktopReviewService::kLaunchError);
        } else {
            Engine::Log::Info("In-app review launched: " + info->id);
            SystemDialog::Show(*_scene,
                               {DesktopReviewService::kDialogTitle,
                                "Your stars help other players\nfind Grapple Fiesta.",
                                {{DesktopReviewService::kOkayButton, "Okay"}}},
                               [op](int) { op->Complete(ReviewErrorCode::NoError); });
        }
        return op;
    }

private:
    Engine::Scene* _scene;
    std::shared_ptr<ReviewOperation> _request;
    std::shared_ptr<ReviewInfo> _token;
};

}  // namespace

DesktopReviewService::DesktopReviewService(Engine::Scene* scene)
    : _scene(scene), _client(std::make_shared<DesktopReviewManager>(scene)) {}

// The manager keeps nothing between flows, so every client is the same one.
std::shared_ptr<IReviewManager> DesktopReviewService::CreateClient() { return _client; }

}  // namespace Platform
