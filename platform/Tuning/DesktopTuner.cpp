#include "platform/Tuning/DesktopTuner.h"

#include <string>

namespace Platform::Tuning {

TuningErrorCode DesktopTuner::Start() {
    if (_started) return TuningErrorCode::AlreadyInitialized;
    _started = true;
    uploadEvery(weak_from_this());
    return TuningErrorCode::Ok;
}

Engine::Task DesktopTuner::uploadEvery(std::weak_ptr<DesktopTuner> tuner) {
    while (true) {
        co_await Engine::Delay(kUploadIntervalMs);
        auto self = tuner.lock();
        if (!self) co_return;
        self->OnReceiveUploadLog(UploadRequest{"desktop-telemetry-" + std::to_string(++self->_uploads)});
    }
}

}  // namespace Platform::Tuning
