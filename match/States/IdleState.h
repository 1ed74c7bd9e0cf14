// Before a match: waits for the game flow to start a one- or two-player game.
// During a round: the playing state. It shows the match HUD, resumes the
// wrestlers and the bot once the HUD has shown, takes one pause request per
// stay, and turns a reported score into the scoring trigger of its colour.
#pragma once
#include "match/States/MatchTypes.h"
#include "screens/Model/GamePlayModel.h"
#include "services/Connection/CharsButtonConnectorManager.h"
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"

namespace Logic::StateMachine::GamePlay {

class IdleState : public FlowState {
public:
    enum Slot { kGamePlayModel, kCharsModel, kSlotCount };

    BoolReference _isGamePlay;
    IntReference _gameType;
    Services::CharsButtonConnectorManager* _connectorManager = nullptr;
    GameEventPtr _pauseBotGE;
    GameEventPtr _resumeBotGE;
    GameEventPtr _resetBotGE;
    std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel> _gamePlayModel;
    std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> _charsModel;

    void GamePlayModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel> model) {
        StoreModel(_gamePlayModel, std::move(model), kGamePlayModel);
    }
    void CharsModelCallback(std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model) {
        StoreModel(_charsModel, std::move(model), kCharsModel);
    }
    // Answer the game flow's one-player and two-player start events.
    void StartOnePlayGameCallback();
    void StartTwoPlayersGameCallback();

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;
    void OnStateExit(bool clearStatus, bool deactivateMVVMs) override;

private:
    Engine::Task enter();
    void startGame(int gameType);
    void gpPanelShowed();
    void gpPauseClicked();
    void scores(CharType type);

    // True from the first game start on; nothing sets it back.
    bool _smIsActive = false;
    bool _isPauseClicked = false;
};

}  // namespace Logic::StateMachine::GamePlay
