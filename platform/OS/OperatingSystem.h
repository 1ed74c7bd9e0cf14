// The operating system as the game asks it: its SDK level (the OS version),
// the game's package identifier, and opening an address (a store page).
#pragma once
#include <string>
#include <vector>

namespace Platform {

class IOperatingSystem {
public:
    virtual ~IOperatingSystem() = default;
    // The OS version as an SDK level (33 is Android 13).
    virtual int SdkLevel() const = 0;
    virtual std::string PackageId() const = 0;
    // Opens the store page of this game; returns the address it opened.
    virtual std::string OpenStorePage() = 0;
    // Opens any address (a store page of another app, a web page).
    virtual void OpenUrl(const std::string& address) = 0;
};

// The desktop: the SDK level comes from the platform settings (--platform),
// the package and store page from StorePage; opening an address only writes
// it to the log, nothing outside the game is launched.
class DesktopOperatingSystem : public IOperatingSystem {
public:
    int SdkLevel() const override;
    std::string PackageId() const override;
    std::string OpenStorePage() override;
    void OpenUrl(const std::string& address) override;
};

// Answers set beforehand, for tests; remembers what was opened.
class ScriptedOperatingSystem : public IOperatingSystem {
public:
    int sdkLevel = 33;
    std::string packageId = "com.grapplefiesta.game";
    std::vector<std::string> opened;

    int SdkLevel() const override { return sdkLevel; }
    std::string PackageId() const override { return packageId; }
    std::string OpenStorePage() override;
    void OpenUrl(const std::string& address) override { opened.push_back(address); }
};

}  // namespace Platform
