// A consent service whose answers are set beforehand, for tests. Each step
// completes with its error (or none) after `frames` frame updates (0: at
// once, inside the call); a form step may also store an answer.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Task.h"
#include "platform/Consent/ConsentService.h"

namespace Platform {

class ScriptedConsentService : public IConsentService {
public:
    struct Outcome {
        std::optional<ConsentError> error;
        int frames = 0;
    };
    Outcome update, form;
    ConsentAnswer formAnswer = ConsentAnswer::None;  // stored by a form step without error (None: nothing)

    std::vector<ConsentRequestParameters> updates;  // what each update was asked with
    int formsAsked = 0;

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCompletion onDone) override;
    void LoadAndShowConsentFormIfRequired(ConsentCompletion onDone) override;

private:
    static void finish(ConsentCompletion onDone, const Outcome& outcome);
    static Engine::Task finishLater(ConsentCompletion onDone, Outcome outcome);
};

}  // namespace Platform
