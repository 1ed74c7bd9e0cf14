// The consent step: updates the user's consent information (not tagged as
// under the age of consent), then has the consent form shown if the consent
// service deems it required. An error in either step is logged; every path
// ends with "Done".
#pragma once
#include <memory>
#include <optional>

#include "foundation/StateMachine/FlowState.h"
#include "platform/Consent/ConsentService.h"

namespace Logic::StateMachine::App {

class AndroidGDPRState : public ::StateMachine::Mono::FlowState {
public:
    // Set by the wiring; the desktop stand-in when unset at entry.
    std::shared_ptr<Platform::IConsentService> _consentService;

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    void updated(uint64_t visit, const std::optional<Platform::ConsentError>& error);
    void formDone(uint64_t visit, const std::optional<Platform::ConsentError>& error);
    Platform::IConsentService& consent();
};

}  // namespace Logic::StateMachine::App
