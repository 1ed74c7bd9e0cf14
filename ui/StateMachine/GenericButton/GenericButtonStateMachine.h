// Enable/disable machine of a button, the twin of the show/hide machine:
//
//   | state             | trigger | next              |
//   |-------------------|---------|-------------------|
//   | WaitingForCommand | ENABLE  | Enable            |
//   | WaitingForCommand | DISABLE | Disable           |
//   | Enable            | DONE    | WaitingForCommand |
//   | Disable           | DONE    | WaitingForCommand |
//
// Any other pair throws std::invalid_argument
// "<name> UnhandledTrigger. State:<state> in <name>, Trigger:<trigger>".
#pragma once
#include <memory>
#include <string>

#include "ui/MVVM/Model/IButtonModel.h"
#include "ui/StateMachine/ButtonStateMachine.h"
#include "ui/StateMachine/GenericButton/GenericButtonSMTrigger.h"

namespace UI::StateMachine::GenericButton {

class GenericButtonStateMachine : public ::StateMachine::UI::ButtonStateMachine<GenericButtonSMTrigger> {
public:
    GenericButtonStateMachine(std::shared_ptr<::UI::MVVM::Model::IButtonModel> model, std::string name);
    void Init() override;

    const std::string& Name() const { return _name; }
    std::string CurrentState() const;
    static const char* TriggerName(GenericButtonSMTrigger trigger);

private:
    std::shared_ptr<::UI::MVVM::Model::IButtonModel> _model;
    std::string _name;
};

}  // namespace UI::StateMachine::GenericButton
