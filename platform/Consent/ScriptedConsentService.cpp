/*
 * Completes each step with its preset outcome, inside the call for zero or fewer frames and
 * through a coroutine otherwise.
 */
#include "platform/Consent/ScriptedConsentService.h"

namespace Platform {

void ScriptedConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCompletion onDone) {
    updates.push_back(parameters);
    finish(std::move(onDone), update);
}

void ScriptedConsentService::LoadAndShowConsentFormIfRequired(ConsentCompletion onDone) {
    ++formsAsked;
    // Stored at the call itself, even when the callback waits some frames.
    if (!form.error && formAnswer != ConsentAnswer::None) Consent::Store(formAnswer);
    finish(std::move(onDone), form);
}

void ScriptedConsentService::finish(ConsentCompletion onDone, const Outcome& outcome) {
    if (outcome.frames <= 0) {
        if (onDone) onDone(outcome.error);
    } else {
        finishLater(std::move(onDone), outcome);
    }
}

// The outcome is copied, so changing `form` during the wait alters nothing.
Engine::Task ScriptedConsentService::finishLater(ConsentCompletion onDone, Outcome outcome) {
    co_await Engine::Frames(outcome.frames);
    if (onDone) onDone(outcome.error);
}

}  // namespace Platform
