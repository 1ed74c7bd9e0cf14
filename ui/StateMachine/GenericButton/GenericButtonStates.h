// The three states of the button machine. Unlike the show/hide states, Enable
// and Disable listen to their model callback for their whole life, so a
// completion that arrives while the machine waits is an unhandled DONE.
//
//   | state             | on entry                  | handler                  | on exit             |
//   |-------------------|---------------------------|--------------------------|---------------------|
//   | WaitingForCommand | -                         | -                        | -                   |
//   | Enable            | invoke EnableButtonCommand| onEnabledCallback: DONE  | OnEnabled if set    |
//   | Disable           | invoke DisableButtonCommand| onDisabledCallback: DONE| OnDisabled if set   |
#pragma once
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "ui/MVVM/Model/IButtonModel.h"
#include "ui/StateMachine/ButtonState.h"
#include "ui/StateMachine/GenericButton/GenericButtonSMTrigger.h"

namespace UI::StateMachine::GenericButton {

using ButtonStateBase = ::StateMachine::UI::ButtonStateBase<GenericButtonSMTrigger>;
using ButtonModelPtr = std::shared_ptr<::UI::MVVM::Model::IButtonModel>;

class WaitingForCommand : public ButtonStateBase {
public:
    explicit WaitingForCommand(const std::string& stateMachineName);
};

class EnableState : public ButtonStateBase {
public:
    EnableState(ButtonModelPtr model, const std::string& stateMachineName);
    void OnStateEnter() override;
    void OnStateExit() override;

private:
    void onEnabledCallback();
    ButtonModelPtr _model;
    // For the state's whole life; it goes with the state.
    Engine::Subscription _enabled;
};

class DisableState : public ButtonStateBase {
public:
    DisableState(ButtonModelPtr model, const std::string& stateMachineName);
    void OnStateEnter() override;
    void OnStateExit() override;

private:
    void onDisabledCallback();
    ButtonModelPtr _model;
    Engine::Subscription _disabled;
};

}  // namespace UI::StateMachine::GenericButton
