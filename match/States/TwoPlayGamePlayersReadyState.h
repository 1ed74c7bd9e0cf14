// Two-player game: waits until both players have released their button once
// (each release shows that player's okay mark), then hides both arrows and,
// once they have hidden, the prompt.
#pragma once
#include "match/States/MatchTypes.h"
#include "screens/Model/PlayerButtonArrowPopupModel.h"
#include "screens/Model/PlayerButtonPopupModel.h"
#include "screens/Model/PressButtonPopupModel.h"

namespace Logic::StateMachine::GamePlay {

class TwoPlayGamePlayersReadyState : public FlowState {
public:
    enum Slot { kPlayerButtonModel, kPlayerButtonArrowModel, kPressButtonModel, kSlotCount };

    std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> _playerButtonPopupModel;
    std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonArrowPopupModel> _playerButtonArrowPopupModel;
    std::shared_ptr<UI::MetaMVVM::Model::IPressButtonPopupModel> _pressButtonPopupModel;

    void PlayerButtonModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> model) {
        StoreModel(_playerButtonPopupModel, std::move(model), kPlayerButtonModel);
    }
    // The arrows announce their model once: a later empty announcement keeps it.
    void PlayerButtonArrowModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonArrowPopupModel> model) {
        StoreModel(_playerButtonArrowPopupModel, std::move(model), kPlayerButtonArrowModel);
    }
    void PressButtonPopupModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IPressButtonPopupModel> model) {
        StoreModel(_pressButtonPopupModel, std::move(model), kPressButtonModel);
    }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter();
    Engine::Task waitForPlayers();
    void buttonReleased(PlayerButtonType type);
    void arrowHided(PlayerButtonType type);
    void popupHided();

    bool _bluePressed = false;
    bool _redPressed = false;
    bool _blueArrowHided = false;
    bool _redArrowHided = false;
};

}  // namespace Logic::StateMachine::GamePlay
