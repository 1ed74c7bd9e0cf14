/*
 * Runs the consent step as a chain of callbacks: entry requests an information update, updated
 * asks for the form, and formDone ends the step. Each callback carries the visit number taken at
 * entry and drops its result if that visit is over.
 */
#include "flow/App/AndroidGDPRState.h"

#include "engine/core/Log.h"
#include "platform/Consent/DesktopConsentService.h"

namespace Logic::StateMachine::App {

void AndroidGDPRState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    // Not waiting for the base work: this step switches no screens on.
    Platform::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    const uint64_t visit = Visit();
    // The reply may come after this state is gone, so the callback goes through a Ref and checks
    // it before use.
    Engine::Ref<AndroidGDPRState> self(this);
    consent().RequestConsentInfoUpdate(parameters, [self, visit](const std::optional<Platform::ConsentError>& error) {
        if (AndroidGDPRState* state = self.Get()) state->updated(visit, error);
    });
}

void AndroidGDPRState::updated(uint64_t visit, const std::optional<Platform::ConsentError>& error) {
    // A late reply from an earlier visit must not fire "Done" for whatever the machine is doing
    // now.
    if (!StillIn(visit)) return;
    if (error) {
        Engine::Log::Error("Consent information update failed: {0} (code {1})", error->message, error->errorCode);
        Fire("Done");
        return;
    }
    Engine::Ref<AndroidGDPRState> self(this);
    consent().LoadAndShowConsentFormIfRequired([self, visit](const std::optional<Platform::ConsentError>& formError) {
        if (AndroidGDPRState* state = self.Get()) state->formDone(visit, formError);
    });
}

void AndroidGDPRState::formDone(uint64_t visit, const std::optional<Platform::ConsentError>& error) {
    if (!StillIn(visit)) return;
    // No return here: a failed form is logged and the flow still goes on.
    if (error) Engine::Log::Error("Consent form failed: {0} (code {1})", error->message, error->errorCode);
    Fire("Done");
}

Platform::IConsentService& AndroidGDPRState::consent() {
    if (!_consentService) _consentService = std::make_shared<Platform::DesktopConsentService>();
    return *_consentService;
}

}  // namespace Logic::StateMachine::App
