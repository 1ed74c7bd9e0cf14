#include "services/Tuning/AndroidTuner.h"

#include "engine/core/Log.h"
#include "platform/Tuning/DesktopTuner.h"

namespace Services {

using Platform::Tuning::TuningCodes;

void AndroidTuner::Awake() {
    if (!tuner) tuner = std::make_shared<Platform::Tuning::DesktopTuner>();
}

Engine::Task AndroidTuner::start() {
    co_await Engine::EndOfFrame();
    if (!tuner) throw Engine::NullReferenceError(Name() + ": tuner is not set");
    const auto code = tuner->Start();
    Engine::Log::Info("Tuner started with code: {0}", TuningCodes::Name(code));
    // Every start of the menu's idle state starts the tuner again: one handler
    // is enough, or each upload would be logged once more per match.
    _uploadLog = Engine::Subscription(tuner, tuner->OnReceiveUploadLog, Engine::Bind(this, &AndroidTuner::uploaded));
}

void AndroidTuner::uploaded(const Platform::Tuning::UploadRequest& request) {
    Engine::Log::Info("Telemetry uploaded with request name: {0}", request.name);
}

}  // namespace Services
