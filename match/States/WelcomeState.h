// Opens every match: lets the game flow run its rate-us rule, resets the star
// counts and holders, and shows the welcome popup until its button is tapped.
#pragma once
#include "match/States/MatchTypes.h"
#include "screens/Model/ScoreStarsHolderModel.h"
#include "screens/Model/WelcomePopupModel.h"

namespace Logic::StateMachine::GamePlay {

class WelcomeState : public FlowState {
public:
    // Model slots.
    enum Slot { kWelcomeModel, kHolderModel, kSlotCount };

    IntReference _gameType;
    GameEventPtr _resetCamGE;
    IntReference _blackScore;
    IntReference _blueScore;
    IntReference _redScore;
    GameEventPtr _showRateusGE;
    std::shared_ptr<UI::MetaMVVM::Model::IWelcomePopupModel> _welcomePopupModel;
    std::shared_ptr<UI::MetaMVVM::Model::IScoreStarsHolderModel> _scoreStarsHolderModel;

    void WelcomeModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IWelcomePopupModel> model) {
        StoreModel(_welcomePopupModel, std::move(model), kWelcomeModel);
    }
    void HolderModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IScoreStarsHolderModel> model) {
        StoreModel(_scoreStarsHolderModel, std::move(model), kHolderModel);
    }
    // Answers the game flow's rate-us done event.
    void RateusDoneCallback() { _rateusDone = true; }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter();
    void prepareHolders();
    void showed();
    void clicked();
    void hided();

    bool _rateusDone = false;
};

}  // namespace Logic::StateMachine::GamePlay
