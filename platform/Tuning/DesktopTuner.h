// The tuner of the desktop build. Nothing reaches the network: the first
// start answers Ok and later ones AlreadyInitialized; once started, it
// "uploads" its telemetry every kUploadIntervalMs of game time, raising
// OnReceiveUploadLog with "desktop-telemetry-1", "-2", ...
//
// Create it with std::make_shared: the upload routine holds it weakly and
// ends when it goes.
#pragma once
#include <memory>

#include "engine/core/Task.h"
#include "platform/Tuning/Tuner.h"

namespace Platform::Tuning {

class DesktopTuner : public ITuner, public std::enable_shared_from_this<DesktopTuner> {
public:
    static constexpr int64_t kUploadIntervalMs = 60000;

    DesktopTuner(FidelityParams fidelity = {}, Annotation annotation = {})
        : _fidelity(fidelity), _annotation(std::move(annotation)) {
        _request.name.reserve(40);
    }

    TuningErrorCode Start() override;
    int Uploads() const { return _uploads; }

private:
    static constexpr const char* kRequestPrefix = "desktop-telemetry-";
    static Engine::Task uploadEvery(std::weak_ptr<DesktopTuner> tuner);
    const UploadRequest& nextRequest();

    FidelityParams _fidelity;
    Annotation _annotation;
    bool _started = false;
    int _uploads = 0;
    UploadRequest _request;
};

}  // namespace Platform::Tuning
