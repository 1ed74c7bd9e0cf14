/*
 * Builds the address once, logs it and returns that same string.
 */
#include "platform/StorePage.h"

#include "engine/core/Log.h"

namespace Platform {

std::string StorePage::Open() const {
    std::string url = Url();
    Engine::Log::Info("Opening store page: {0}", url);
    return url;
}

}  // namespace Platform
