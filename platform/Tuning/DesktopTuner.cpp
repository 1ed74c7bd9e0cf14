#include "platform/Tuning/DesktopTuner.h"

#include <charconv>
#include <string>

namespace Platform::Tuning {

TuningErrorCode DesktopTuner::Start() {
    if (_started) return TuningErrorCode::AlreadyInitialized;
    _started = true;
    uploadEvery(weak_from_this());
    return TuningErrorCode::Ok;
}

// The request is written in place: its name keeps its room from the last upload.
const UploadRequest& DesktopTuner::nextRequest() {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, ++_uploads).ptr;
    _request.name.assign(kRequestPrefix);
    _request.name.append(digits, end);
    return _request;
}

Engine::Task DesktopTuner::uploadEvery(std::weak_ptr<DesktopTuner> tuner) {
    while (true) {
        co_await Engine::Delay(kUploadIntervalMs);
        auto self = tuner.lock();
        if (!self) co_return;
        self->OnReceiveUploadLog(self->nextRequest());
    }
}

}  // namespace Platform::Tuning
