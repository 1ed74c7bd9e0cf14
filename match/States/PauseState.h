// Freezes play behind the pause popup: hides the player buttons and the HUD,
// shows the popup, and either brings the buttons back and resumes ("Done") or
// leaves the match ("Main").
#pragma once
#include "match/States/MatchTypes.h"
#include "screens/Model/GamePlayModel.h"
#include "screens/Model/PausePopupModel.h"
#include "screens/Model/PlayerButtonPopupModel.h"

namespace Logic::StateMachine::GamePlay {

class PauseState : public FlowState {
public:
    enum Slot { kGamePlayModel, kPauseModel, kPlayerButtonModel, kSlotCount };

    IntReference _gameType;
    std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel> _gamePlayModel;
    std::shared_ptr<UI::MetaMVVM::Model::IPausePopupModel> _pausePopupModel;
    // Holds the player-button popup (the buttons hidden during the pause).
    std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> _playerButtonArrowPopupModel;

    void GamePlayModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel> model) {
        StoreModel(_gamePlayModel, std::move(model), kGamePlayModel);
    }
    void PauseModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IPausePopupModel> model) {
        StoreModel(_pausePopupModel, std::move(model), kPauseModel);
    }
    void PlayerButtonModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> model) {
        StoreModel(_playerButtonArrowPopupModel, std::move(model), kPlayerButtonModel);
    }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter();
    void gpHided() { _gpHided = true; }
    void pauseShowed();
    Engine::Task pauseHided();
    void pauseMainClicked();
    void pauseResumeClicked();
    void buttonsShowed(PlayerButtonType type);
    void buttonsHided(PlayerButtonType type);

    bool _isResume = false;
    bool _gpHided = false;
    bool _redHided = false;
    bool _blueHided = false;
    bool _redShowed = false;
    bool _blueShowed = false;
};

}  // namespace Logic::StateMachine::GamePlay
