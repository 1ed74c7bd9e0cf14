// The consent service, as the onboarding uses it: update the user's consent
// information, then load and show the consent form if the service deems it
// required. Each step completes once, on the main thread, through its
// callback with an error or none.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Platform {

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct ConsentError {
    int errorCode = 0;
    std::string message;
};

using ConsentCompletion = std::function<void(const std::optional<ConsentError>& error)>;

class IConsentService {
public:
    virtual ~IConsentService() = default;
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCompletion onDone) = 0;
    virtual void LoadAndShowConsentFormIfRequired(ConsentCompletion onDone) = 0;
};

enum class ConsentAnswer { None, Agree, Decline };

// The player's answer to the consent form, kept in the preferences store
// under "ConsentAnswer" ("agree" / "decline"; absent until answered). The
// advert stand-ins read it to tell their networks what the player allowed.
class Consent {
public:
    static constexpr const char* kKey = "ConsentAnswer";
    static ConsentAnswer StoredAnswer();
    // Writes and saves the answer (None deletes it).
    static void Store(ConsentAnswer answer);
};

}  // namespace Platform
