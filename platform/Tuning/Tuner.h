// The device performance-tuning service, as the game uses it: start a tuner
// (it answers with a code) and hear each telemetry upload.
//
// A tuner is parameterised by the game's fidelity parameters and annotation
// (what the telemetry is keyed on); both are plain messages here.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Delegate.h"

namespace Platform::Tuning {

enum class TuningErrorCode : int32_t {
    Ok = 0,
    NoSettings = 1,
    AlreadyInitialized = 2,
    NotSupported = 3,
    InternalError = 4,
};

struct TuningCodes {
    // "Ok", "NoSettings", ...
    static const char* Name(TuningErrorCode code);
};

// The quality level the game runs at.
struct FidelityParams {
    int32_t qualityLevel = 1;
};

// What the game is doing when a frame is timed.
struct Annotation {
    std::string scene = "Game";
    bool loading = false;
};

// One telemetry upload.
struct UploadRequest {
    std::string name;
};

class ITuner {
public:
    virtual ~ITuner() = default;
    // Raised on the main thread after each telemetry upload.
    Engine::Delegate<void(const UploadRequest&)> OnReceiveUploadLog;

    virtual TuningErrorCode Start() = 0;
};

}  // namespace Platform::Tuning
