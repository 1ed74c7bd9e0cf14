// One-player game: brings up the Blue player button and its arrow, and moves
// on as soon as the button has shown.
#pragma once
#include "match/States/MatchTypes.h"
#include "screens/Model/PlayerButtonArrowPopupModel.h"
#include "screens/Model/PlayerButtonPopupModel.h"

namespace Logic::StateMachine::GamePlay {

class BlueButtonState : public FlowState {
public:
    enum Slot { kPlayerButtonModel, kPlayerButtonArrowModel, kSlotCount };

    std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> _playerButtonPopupModel;
    std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonArrowPopupModel> _playerButtonArrowPopupModel;

    void PlayerButtonModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> model) {
        StoreModel(_playerButtonPopupModel, std::move(model), kPlayerButtonModel);
    }
    // The arrows announce their model once: a later empty announcement keeps it.
    void PlayerButtonArrowModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonArrowPopupModel> model) {
        StoreModel(_playerButtonArrowPopupModel, std::move(model), kPlayerButtonArrowModel);
    }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter();
    void buttonShowed(PlayerButtonType type);
    void arrowShowed(PlayerButtonType type);
};

}  // namespace Logic::StateMachine::GamePlay
