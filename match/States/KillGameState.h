// Tears a match down: wrestlers and arena go, the HUD and the star holders
// hide, the star counts return to 0, the game flow shows the main menu, and
// the machine goes back through StartupState. Every teardown asks for an
// interstitial.
#pragma once
#include "arenas/MetaMVVM/Model/MapModel.h"
#include "match/States/MatchTypes.h"
#include "screens/Model/GamePlayModel.h"
#include "screens/Model/ScoreStarsHolderModel.h"
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"

namespace Logic::StateMachine::GamePlay {

class KillGameState : public FlowState {
public:
    enum Slot { kGamePlayModel, kMapModel, kCharsModel, kHolderModel, kSlotCount };

    BoolReference _isGamePlay;
    IntReference _gameType;
    GameEventPtr _showMainGE;
    IntReference _blackScore;
    IntReference _blueScore;
    IntReference _redScore;
    GameEventPtr _showInterstitialGE;
    std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel> _gamePlayModel;
    std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> _charsModel;
    std::shared_ptr<Map::MetaMVVM::Model::IMapModel> _mapModel;
    std::shared_ptr<UI::MetaMVVM::Model::IScoreStarsHolderModel> _scoreStarsHolderModel;

    void GamePlayModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel> model) {
        StoreModel(_gamePlayModel, std::move(model), kGamePlayModel);
    }
    void MapModelCallback(std::shared_ptr<Map::MetaMVVM::Model::IMapModel> model) {
        StoreModel(_mapModel, std::move(model), kMapModel);
    }
    void CharsModelCallback(std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model) {
        StoreModel(_charsModel, std::move(model), kCharsModel);
    }
    void HolderModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IScoreStarsHolderModel> model) {
        StoreModel(_scoreStarsHolderModel, std::move(model), kHolderModel);
    }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter();
    void hided() { _gpHided = true; }
    void holderHided(CharType type);

    bool _holderRedHided = false;
    bool _holderBlueHided = false;
    bool _holderBlackHided = false;
    bool _gpHided = false;
};

}  // namespace Logic::StateMachine::GamePlay
