/*
 * Runs one button request per state: entry invokes the model's command, the model's callback fires
 * DONE, and leaving the state reports completion. For ENABLE that is EnableButtonCommand,
 * EnabledCallback, DONE, then OnEnabled.
 */
#include "ui/StateMachine/GenericButton/GenericButtonStates.h"

#include "ui/StateMachine/ButtonStateMachine.h"

namespace UI::StateMachine::GenericButton {

WaitingForCommand::WaitingForCommand(const std::string& stateMachineName)
    : ButtonStateBase("WaitingForCommand", stateMachineName) {}

// The model must not be null. The subscription reads the member _model because the parameter is
// already moved from, which relies on _model being declared before _enabled.
EnableState::EnableState(ButtonModelPtr model, const std::string& stateMachineName)
    : ButtonStateBase("Enable", stateMachineName),
      _model(std::move(model)),
      _enabled(_model, _model->EnabledCallback(), Engine::Bind(this, &EnableState::onEnabledCallback)) {}

// An unset command throws std::bad_function_call here.
void EnableState::OnStateEnter() { _model->EnableButtonCommand()(); }
void EnableState::OnStateExit() {
    if (auto& done = _machine->OnEnabled()) done();
}
void EnableState::onEnabledCallback() { _machine->Fire(GenericButtonSMTrigger::DONE); }

DisableState::DisableState(ButtonModelPtr model, const std::string& stateMachineName)
    : ButtonStateBase("Disable", stateMachineName),
      _model(std::move(model)),
      _disabled(_model, _model->DisabledCallback(), Engine::Bind(this, &DisableState::onDisabledCallback)) {}

void DisableState::OnStateEnter() { _model->DisableButtonCommand()(); }
void DisableState::OnStateExit() {
    // The slot is read on exit, so an action assigned while disabling is still running gets
    // called.
    if (auto& done = _machine->OnDisabled()) done();
}
void DisableState::onDisabledCallback() { _machine->Fire(GenericButtonSMTrigger::DONE); }

}  // namespace UI::StateMachine::GenericButton
