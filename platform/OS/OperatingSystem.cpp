/*
 * Answers from the platform settings and a fresh StorePage on each call, so settings changed later
 * take effect at the next question.
 */
#include "platform/OS/OperatingSystem.h"

#include "engine/core/Log.h"
#include "platform/PlatformSettings.h"
#include "platform/StorePage.h"

namespace Platform {

int DesktopOperatingSystem::SdkLevel() const { return PlatformSettings::Current().sdkLevel; }

std::string DesktopOperatingSystem::PackageId() const { return StorePage{}.packageId; }

std::string DesktopOperatingSystem::OpenStorePage() { return StorePage{}.Open(); }

void DesktopOperatingSystem::OpenUrl(const std::string& address) { Engine::Log::Info("Opening address: {0}", address); }

std::string ScriptedOperatingSystem::OpenStorePage() {
    StorePage page;
    // Must be set before Url() is asked, so that the page carries the preset package.
    page.packageId = packageId;
    opened.push_back(page.Url());
    return page.Url();
}

}  // namespace Platform
