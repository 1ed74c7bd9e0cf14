/*
 * Plays the consent steps from the platform setting "consent". The information update fails for
 * one setting value only; the form step ends in an error, in an answer stored without a dialog, or
 * in a dialog whose button stores it. Outcomes known at once go through completeNextFrame, so
 * their callback never runs inside the call; the dialog path calls back straight from the player's
 * choice.
 */
#include "platform/Consent/DesktopConsentService.h"

#include "engine/core/Errors.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "platform/PlatformSettings.h"

namespace Platform {

SystemDialogContent DesktopConsentService::FormContent() {
    return {"Grapple Fiesta and your privacy",
            "We and our advertising partners would like to use data from this device\n"
            "to show you adverts that fit your interests. You can play either way.",
            {{kAgreeButton, "Agree"}, {kDeclineButton, "Decline"}}};
}

void DesktopConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCompletion onDone) {
    _parameters = parameters;
    std::optional<ConsentError> error;
    if (PlatformSettings::Current().consent == "update-error")
        error = ConsentError{1, "consent information could not be updated (platform setting \"update-error\")"};
    completeNextFrame(std::move(onDone), std::move(error));
}

void DesktopConsentService::LoadAndShowConsentFormIfRequired(ConsentCompletion onDone) {
    const std::string& answer = PlatformSettings::Current().consent;
    if (answer == "form-error") {
        completeNextFrame(std::move(onDone), ConsentError{2, "the consent form could not be loaded (platform setting \"form-error\")"});
        return;
    }
    // A forced answer is tested before the stored one, so it overwrites what an earlier start
    // saved.
    if (answer == "agree" || answer == "decline") {
        Consent::Store(answer == "agree" ? ConsentAnswer::Agree : ConsentAnswer::Decline);
        completeNextFrame(std::move(onDone), std::nullopt);
        return;
    }
    if (Consent::StoredAnswer() != ConsentAnswer::None) {
        completeNextFrame(std::move(onDone), std::nullopt);  // answered on an earlier start: not required
        return;
    }
    Engine::Scene* scene = Engine::Game::Current().ActiveScene();
    if (!scene) throw Engine::NullReferenceError("no scene is loaded to show the consent form in");
    // Index 0 is the first button of FormContent, Agree, so the order there decides what is
    // stored. The answer is saved before onDone runs, so the callback can already read it.
    SystemDialog::Show(*scene, FormContent(), [onDone = std::move(onDone)](int chosen) {
        Consent::Store(chosen == 0 ? ConsentAnswer::Agree : ConsentAnswer::Decline);
        if (onDone) onDone(std::nullopt);
    });
}

// Both arguments are taken by value because the coroutine still needs them after the caller has
// returned.
Engine::Task DesktopConsentService::completeNextFrame(ConsentCompletion onDone, std::optional<ConsentError> error) {
    co_await Engine::Frames(1);
    if (onDone) onDone(error);
}

}  // namespace Platform
