// How the desktop stand-ins of the phone services answer: chosen with
// `--platform FILE` (JSON), sensible defaults without it.
//
//   {
//     "sdkLevel": 33,              // the OS version the onboarding sees
//     "permission": "ask",         // ask | allow | deny | deny-forever | blocked | pending:N | not-requested
//     "consent": "ask",            // ask | agree | decline | update-error | form-error
//     "interstitial": "load",      // load | fail
//     "review": "ok"               // ok | request-error | launch-error
//   }
//
// "ask" means the in-game dialog asks the player. Every field is optional;
// an unknown field, a wrong type or a bad value is an error naming the file.
#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

namespace Platform {

class PlatformSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlatformSettings {
    int sdkLevel = 33;
    std::string permission = "ask";
    std::string consent = "ask";
    std::string interstitial = "load";
    std::string review = "ok";

    // A settings file is a handful of fields: anything larger is not one.
    static constexpr size_t kMaxFileBytes = 64 * 1024;

    // Parses a settings file; throws PlatformSettingsError("<path>: <what is wrong>").
    static PlatformSettings Load(const std::string& path);
    static PlatformSettings Parse(const std::string& json, const std::string& fileName);

    // The settings in force for this process (the defaults until Set).
    static const PlatformSettings& Current();
    static void Set(const PlatformSettings& settings);
};

}  // namespace Platform
