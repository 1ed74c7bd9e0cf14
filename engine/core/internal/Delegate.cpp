/*
 * Rethrows a stored handler exception just to reach its message, then logs it, so the error does
 * not travel further.
 */
#include "engine/core/Delegate.h"

#include "engine/core/Log.h"

namespace Engine::detail {

void LogLaterHandlerError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("Delegate handler failed: {}", e.what());
    } catch (...) {
        Log::Error("Delegate handler failed: unknown exception");
    }
}

}  // namespace Engine::detail
