/*
 * Builds the machine that runs a button's enable and disable requests. Init creates the three
 * states, wires them to a trigger machine and gives the two working states a pointer back. A
 * request then enters Enable or Disable, whose model callback fires DONE to return to waiting.
 * Init must come before the first trigger.
 */
#include "ui/StateMachine/GenericButton/GenericButtonStateMachine.h"

#include <fmt/format.h>

#include <stdexcept>

#include "ui/StateMachine/GenericButton/GenericButtonStates.h"

namespace UI::StateMachine::GenericButton {

using Trigger = GenericButtonSMTrigger;

GenericButtonStateMachine::GenericButtonStateMachine(std::shared_ptr<::UI::MVVM::Model::IButtonModel> model,
                                                     std::string name)
    : _model(std::move(model)), _name(std::move(name)) {}

const char* GenericButtonStateMachine::TriggerName(Trigger trigger) {
    switch (trigger) {
        case Trigger::DONE: return "DONE";
        case Trigger::ENABLE: return "ENABLE";
        case Trigger::DISABLE: return "DISABLE";
    }
    // Reached only by a value outside the enum, such as one cast from 3.
    return "?";
}

std::string GenericButtonStateMachine::CurrentState() const {
    // Before Init there is no Machine to ask, so a machine named Retry gives "(not initialised) in
    // Retry".
    return Machine ? Machine->GetState()->ToString() : std::string("(not initialised) in ") + _name;
}

void GenericButtonStateMachine::Init() {
    ButtonStateMachine::Init();
    EnableState = std::make_unique<GenericButton::EnableState>(_model, _name);
    DisableState = std::make_unique<GenericButton::DisableState>(_model, _name);
    WaitingForCommandState = std::make_unique<WaitingForCommand>(_name);

    auto* waiting = WaitingForCommandState.get();
    auto* enable = EnableState.get();
    auto* disable = DisableState.get();
    // The states are created first because the machine is set up with raw pointers to them; the
    // unique_ptr members keep ownership.
    Machine = std::make_unique<::StateMachine::UI::ButtonTriggerMachine<Trigger>>(waiting);
    Machine->Configure(waiting)
        .OnEntry([waiting] { waiting->OnStateEnter(); })
        .OnExit([waiting] { waiting->OnStateExit(); })
        .Permit(Trigger::ENABLE, enable)
        .Permit(Trigger::DISABLE, disable);
    // Both working states have one way out, DONE, so a further request during either is unhandled.
    for (auto* state : {enable, disable}) {
        Machine->Configure(state)
            .OnEntry([state] { state->OnStateEnter(); })
            .OnExit([state] { state->OnStateExit(); })
            .Permit(Trigger::DONE, waiting);
    }
    Machine->OnUnhandledTrigger([name = _name](auto* state, Trigger trigger) {
        throw std::invalid_argument(
            fmt::format("{0} UnhandledTrigger. State:{1}, Trigger:{2}", name, state->ToString(), TriggerName(trigger)));
    });
    // Both states reach Fire and the completion actions through this pointer, so it must be set
    // before the first trigger.
    enable->SetMachine(this);
    disable->SetMachine(this);
}

}  // namespace UI::StateMachine::GenericButton
