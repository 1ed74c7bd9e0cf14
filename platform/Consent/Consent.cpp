/*
 * Turns the stored text into a ConsentAnswer and back. Any text other than "agree" or "decline"
 * reads as None, so an unknown value counts as not answered yet.
 */
#include "engine/core/Preferences.h"
#include "platform/Consent/ConsentService.h"

namespace Platform {

ConsentAnswer Consent::StoredAnswer() {
    const std::string stored = Engine::Preferences::GetString(kKey, "");
    if (stored == "agree") return ConsentAnswer::Agree;
    if (stored == "decline") return ConsentAnswer::Decline;
    return ConsentAnswer::None;
}

void Consent::Store(ConsentAnswer answer) {
    if (answer == ConsentAnswer::None) Engine::Preferences::DeleteKey(kKey);
    else Engine::Preferences::SetString(kKey, answer == ConsentAnswer::Agree ? "agree" : "decline");
    Engine::Preferences::Save();
}

}  // namespace Platform
