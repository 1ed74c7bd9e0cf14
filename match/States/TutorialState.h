// Shows the press-button prompt; once it has shown, hands the camera the
// wrestler pair and moves on to the ready states of the game type.
#pragma once
#include "match/States/MatchTypes.h"
#include "screens/Model/PressButtonPopupModel.h"

namespace Logic::StateMachine::GamePlay {

class TutorialState : public FlowState {
public:
    enum Slot { kPressButtonModel, kSlotCount };

    IntReference _gameType;
    std::shared_ptr<UI::MetaMVVM::Model::IPressButtonPopupModel> _pressButtonPopupModel;
    std::shared_ptr<Core::Events::TransformGameEvent> _passCharsToCameraGE;
    GameEventPtr _startCamFollowGE;

    void PopupCallback(std::shared_ptr<UI::MetaMVVM::Model::IPressButtonPopupModel> model) {
        StoreModel(_pressButtonPopupModel, std::move(model), kPressButtonModel);
    }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter();
    void showed();
};

}  // namespace Logic::StateMachine::GamePlay
