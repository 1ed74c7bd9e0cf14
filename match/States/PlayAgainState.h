// After a win: offers the retry button with the HUD, whose pause button acts
// as the back button. Retry starts a new match of the same game type
// ("Again") and asks for an interstitial; back leaves the match ("Main").
#pragma once
#include "match/States/MatchTypes.h"
#include "screens/Model/GamePlayModel.h"
#include "screens/Model/RetryButtonPopupModel.h"
#include "screens/Model/WonPopupModel.h"

namespace Logic::StateMachine::GamePlay {

class PlayAgainState : public FlowState {
public:
    enum Slot { kWonModel, kRetryModel, kGamePlayModel, kSlotCount };

    BoolReference _isGamePlay;
    IntReference _blackScore;
    IntReference _blueScore;
    IntReference _redScore;
    GameEventPtr _showInterstitialGE;
    std::shared_ptr<UI::MetaMVVM::Model::IWonPopupModel> _wonPopupModel;
    std::shared_ptr<UI::MetaMVVM::Model::IRetryButtonPopupModel> _retryButtonPopupModel;
    std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel> _gamePlayModel;

    void WonModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IWonPopupModel> model) {
        StoreModel(_wonPopupModel, std::move(model), kWonModel);
    }
    void RetryModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IRetryButtonPopupModel> model) {
        StoreModel(_retryButtonPopupModel, std::move(model), kRetryModel);
    }
    void GPModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel> model) {
        StoreModel(_gamePlayModel, std::move(model), kGamePlayModel);
    }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

    CharType Winner() const { return _winner; }

private:
    Engine::Task enter();
    void retryShowed();
    void retryClicked();
    void backClicked();
    void retryHided();
    void wonHided(CharType type);

    CharType _winner = CharType::Black;
    bool _retryClicked = false;
};

}  // namespace Logic::StateMachine::GamePlay
