// The store's app-details page of this game. Opening it only writes the
// address to the log ("Opening store page: <address><package>"): nothing
// outside the game is launched.
#pragma once
#include <string>

namespace Platform {

struct StorePage {
    std::string appDetailsAddress = "market://details?id=";
    std::string packageId = "com.grapplefiesta.game";

    std::string Url() const { return appDetailsAddress + packageId; }
    // Returns the address it opened.
    std::string Open() const;
};

}  // namespace Platform
