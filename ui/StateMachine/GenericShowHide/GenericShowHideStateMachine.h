// The machine behind every screen's show and hide: one request at a time, each
// finished only when the widget reports completion.
//
//   | state             | trigger | next              |
//   |-------------------|---------|-------------------|
//   | WaitingForCommand | SHOW    | Show              |
//   | WaitingForCommand | HIDE    | Hide              |
//   | Show              | DONE    | WaitingForCommand |
//   | Hide              | DONE    | WaitingForCommand |
//
// Any other pair throws std::invalid_argument
// "<name> UnhandledTrigger. State:<state> in <name>, Trigger:<trigger>" and
// leaves the state as it was. Firing is queued: a trigger fired from
// OnAllShowed runs once the machine is back in WaitingForCommand.
#pragma once
#include <memory>
#include <string>

#include "ui/MVVM/Model/IShowHideModel.h"
#include "ui/StateMachine/GenericShowHide/GenericShowHideSMTrigger.h"
#include "ui/StateMachine/ShowHideStateMachine.h"

namespace UI::StateMachine::GenericShowHide {

class GenericShowHideStateMachine : public ::StateMachine::UI::ShowHideStateMachine<GenericShowHideSMTrigger> {
public:
    // Only stores its arguments; Init builds the states and must run once before Fire.
    GenericShowHideStateMachine(std::shared_ptr<::UI::MVVM::Model::IShowHideModel> model, std::string name,
                                bool autoHide);
    void Init() override;

    const std::string& Name() const { return _name; }
    // The current state's text form ("Show in <name>"), for diagnostics and tests.
    std::string CurrentState() const;
    static const char* TriggerName(GenericShowHideSMTrigger trigger);

private:
    std::shared_ptr<::UI::MVVM::Model::IShowHideModel> _model;
    std::string _name;
    bool _autoHide;
};

}  // namespace UI::StateMachine::GenericShowHide
