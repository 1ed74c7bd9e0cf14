// The three states of the show/hide machine.
//
//   | state             | on entry                                   | handler            | on exit                                  |
//   |-------------------|--------------------------------------------|--------------------|------------------------------------------|
//   | WaitingForCommand | -                                          | -                  | -                                        |
//   | Show              | add onAllShowed to ShowedCallback, then    | onAllShowed: DONE  | remove onAllShowed, then the machine's   |
//   |                   | invoke ShowCommand                         |                    | OnAllShowed if set                       |
//   | Hide              | add onAllHided to HidedCallback, then      | onAllHided: DONE   | remove onAllHided, then OnAllHided       |
//   |                   | invoke HideCommand                         | (not with autoHide)|                                          |
#pragma once
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "ui/MVVM/Model/IShowHideModel.h"
#include "ui/StateMachine/GenericShowHide/GenericShowHideSMTrigger.h"
#include "ui/StateMachine/ShowHideState.h"

namespace UI::StateMachine::GenericShowHide {

using ShowHideStateBase = ::StateMachine::UI::ShowHideStateBase<GenericShowHideSMTrigger>;
using ModelPtr = std::shared_ptr<::UI::MVVM::Model::IShowHideModel>;

class WaitingForCommandState : public ShowHideStateBase {
public:
    explicit WaitingForCommandState(const std::string& stateMachineName);
};

class ShowState : public ShowHideStateBase {
public:
    ShowState(ModelPtr model, const std::string& stateMachineName);
    void OnStateEnter() override;
    void OnStateExit() override;

private:
    void onAllShowed();
    ModelPtr _model;
    // From entry to exit; a state destroyed mid-show lets go of it by itself.
    Engine::Subscription _showed;
};

class HideState : public ShowHideStateBase {
public:
    HideState(ModelPtr model, const std::string& stateMachineName, bool autoHide);
    void OnStateEnter() override;
    void OnStateExit() override;

private:
    void onAllHided();
    ModelPtr _model;
    bool _autoHide;
    Engine::Subscription _hided;
};

}  // namespace UI::StateMachine::GenericShowHide
