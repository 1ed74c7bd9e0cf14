// The consent service of the desktop build. Each step completes one frame
// update after it was asked for, as the service would, and answers as the
// platform settings say:
//
//   | "consent"      | information update | form                                        |
//   |----------------|--------------------|---------------------------------------------|
//   | "ask"          | no error           | required only while no answer is stored:    |
//   |                |                    | an in-game dialog (Agree / Decline), the    |
//   |                |                    | answer stored; completes once answered      |
//   | "agree"        | no error           | no dialog; "agree" stored                   |
//   | "decline"      | no error           | no dialog; "decline" stored                 |
//   | "update-error" | an error           | (not reached by the onboarding)  no error   |
//   | "form-error"   | no error           | an error; nothing stored                    |
#pragma once
#include "engine/core/Task.h"
#include "platform/Consent/ConsentService.h"
#include "platform/Dialogs/SystemDialog.h"

namespace Platform {

class DesktopConsentService : public IConsentService {
public:
    static constexpr const char* kAgreeButton = "ConsentAgreeButton";
    static constexpr const char* kDeclineButton = "ConsentDeclineButton";
    static SystemDialogContent FormContent();

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCompletion onDone) override;
    void LoadAndShowConsentFormIfRequired(ConsentCompletion onDone) override;

    // What the last update was asked with.
    const ConsentRequestParameters& LastParameters() const { return _parameters; }

private:
    static Engine::Task completeNextFrame(ConsentCompletion onDone, std::optional<ConsentError> error);

    ConsentRequestParameters _parameters;
};

}  // namespace Platform
