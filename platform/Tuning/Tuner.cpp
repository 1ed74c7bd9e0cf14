/*
 * Turns tuning codes into string literals, which live for the whole program and need no freeing.
 */
#include "platform/Tuning/Tuner.h"

namespace Platform::Tuning {

const char* TuningCodes::Name(TuningErrorCode code) {
    switch (code) {
        case TuningErrorCode::Ok: return "Ok";
        case TuningErrorCode::NoSettings: return "NoSettings";
        case TuningErrorCode::AlreadyInitialized: return "AlreadyInitialized";
        case TuningErrorCode::NotSupported: return "NotSupported";
        case TuningErrorCode::InternalError: return "InternalError";
    }
    // Reached by a value outside the enum, such as 7 cast to it.
    return "Unknown";
}

}  // namespace Platform::Tuning
