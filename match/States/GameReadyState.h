// Connects the player buttons to the wrestlers, counts down with "ready"
// (2000 ms) and "wrestle" (1000 ms), then sets the wrestlers free, switches
// the bot on for a one-player game and hands over to IdleState. The
// wrestlers move from the moment "wrestle" has hidden; a score while the HUD
// is still coming in hides it once its show has ended. The buttons stay
// connected when it is left.
#pragma once
#include "match/States/MatchTypes.h"
#include "screens/Model/PlayerButtonPopupModel.h"
#include "screens/Model/ReadyPopupModel.h"
#include "screens/Model/WrestlePopupModel.h"
#include "services/Connection/CharsButtonConnectorManager.h"
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"

namespace Logic::StateMachine::GamePlay {

class GameReadyState : public FlowState {
public:
    enum Slot { kPlayerButtonModel, kCharsModel, kReadyPopupModel, kWrestlePopupModel, kSlotCount };

    BoolReference _isGamePlay;
    IntReference _gameType;
    Services::CharsButtonConnectorManager* _connectorManager = nullptr;
    std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> _playerButtonPopupModel;
    std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> _charsModel;
    std::shared_ptr<UI::MetaMVVM::Model::IReadyPopupModel> _readyPopupModel;
    std::shared_ptr<UI::MetaMVVM::Model::IWrestlePopupModel> _wrestlePopupModel;

    void PlayerButtonModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> model) {
        StoreModel(_playerButtonPopupModel, std::move(model), kPlayerButtonModel);
    }
    void CharsModelCallback(std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model) {
        StoreModel(_charsModel, std::move(model), kCharsModel);
    }
    void ReadyPopupModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IReadyPopupModel> model) {
        StoreModel(_readyPopupModel, std::move(model), kReadyPopupModel);
    }
    void WrestlePopupModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IWrestlePopupModel> model) {
        StoreModel(_wrestlePopupModel, std::move(model), kWrestlePopupModel);
    }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter();
    Engine::Task readyShowed();
    void readyHided();
    Engine::Task wrestleShowed();
    void wrestleHided();
    // Receivers of the button connection, which outlives this state: they
    // run during play too, until IdleState disconnects at a score.
    void buttonPressed(PlayerButtonType type);
    void buttonReleased(PlayerButtonType type);
    // The wrestler a player button drives, or none when the game type is unknown.
    bool wrestlerOf(PlayerButtonType type, CharType& colour) const;
};

}  // namespace Logic::StateMachine::GamePlay
