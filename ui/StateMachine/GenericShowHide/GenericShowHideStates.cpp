/*
 * Turns the model's show and hide commands into steps of the trigger machine. Entering Show or
 * Hide starts the command, the model's completion callback fires DONE, and the exit that follows
 * hands the owner's completion action to the machine. The waiting state has no entry or exit work.
 */
#include "ui/StateMachine/GenericShowHide/GenericShowHideStates.h"

#include "ui/StateMachine/ShowHideStateMachine.h"

namespace UI::StateMachine::GenericShowHide {

WaitingForCommandState::WaitingForCommandState(const std::string& stateMachineName)
    : ShowHideStateBase("WaitingForCommand", stateMachineName) {}

ShowState::ShowState(ModelPtr model, const std::string& stateMachineName)
    : ShowHideStateBase("Show", stateMachineName), _model(std::move(model)) {}

void ShowState::OnStateEnter() {
    // Subscribed before the command runs, so a model that completes inside ShowCommand is still
    // heard.
    _showed = Engine::Subscription(_model, _model->ShowedCallback(), Engine::Bind(this, &ShowState::onAllShowed));
    _model->ShowCommand()();
}

void ShowState::OnStateExit() {
    _showed.Reset();
    // Passed through the machine because a throw here would cut the transition short; an unset
    // action is skipped.
    _machine->InvokeCompletion(_machine->OnAllShowed());
}

void ShowState::onAllShowed() { _machine->Fire(GenericShowHideSMTrigger::DONE); }

HideState::HideState(ModelPtr model, const std::string& stateMachineName, bool autoHide)
    : ShowHideStateBase("Hide", stateMachineName), _model(std::move(model)), _autoHide(autoHide) {}

void HideState::OnStateEnter() {
    _hided = Engine::Subscription(_model, _model->HidedCallback(), Engine::Bind(this, &HideState::onAllHided));
    _model->HideCommand()();
}

void HideState::OnStateExit() {
    _hided.Reset();
    _machine->InvokeCompletion(_machine->OnAllHided());
}

// An auto-hiding element hides itself after showing; its machine stays in Hide.
void HideState::onAllHided() {
    if (!_autoHide) _machine->Fire(GenericShowHideSMTrigger::DONE);
}

}  // namespace UI::StateMachine::GenericShowHide
