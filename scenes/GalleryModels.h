// The models the gallery takes from the screens' model-ready channels. Each
// Take operation keeps the latest model and counts its completion callbacks
// on the director.
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "scenes/GalleryDirector.h"
#include "screens/Model/LoadingModel.h"
#include "screens/Model/MainModel.h"
#include "screens/Model/RateUsModel.h"
#include "screens/Model/TOSModel.h"
#include "screens/Model/GamePlayModel.h"
#include "screens/Model/PlayerButtonPopupModel.h"
#include "screens/Model/PlayerButtonArrowPopupModel.h"
#include "screens/Model/PressButtonPopupModel.h"
#include "screens/Model/ReadyPopupModel.h"
#include "screens/Model/RetryButtonPopupModel.h"
#include "screens/Model/WelcomePopupModel.h"
#include "screens/Model/WrestlePopupModel.h"
#include "screens/Model/PausePopupModel.h"
#include "screens/Model/ScoresPopupModel.h"
#include "screens/Model/ScoreStarsHolderModel.h"
#include "screens/Model/WinsStarPopupModel.h"
#include "screens/Model/WonPopupModel.h"

namespace Scenes {

// Holds the current model of each gallery screen, as the link between the screens that announce
// models and the shots that drive them. A Take operation receives an announcement, the matching
// pointer then gives the shots access to the model, and the model's completions reach the
// director's counters, where a waiting step sees them. Those counters are shared by all the
// screens, so a count tells that some screen completed but not which one. Steps therefore have to
// run one after the other, as the director plays them.
class GalleryModels : public Engine::Component {
public:
    // Not owned, and null until set from outside. It has to be set before the first announcement,
    // since completions are counted on it.
    GalleryDirector* director = nullptr;

    // This pointer and those below are null until their screen first announces a model. A later
    // announcement replaces the pointer, so a step should read the member when it runs; a copy
    // taken earlier would keep the old model alive and drive that one.
    std::shared_ptr<UI::MetaMVVM::Model::ILoadingModel> loading;
    std::shared_ptr<UI::MetaMVVM::Model::IMainModel> main;
    std::shared_ptr<UI::MetaMVVM::Model::IRateUsModel> rateUs;
    std::shared_ptr<UI::MetaMVVM::Model::ITOSModel> tos;
    std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel> gamePlay;
    std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> playerButton;
    std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonArrowPopupModel> playerButtonArrow;
    std::shared_ptr<UI::MetaMVVM::Model::IPressButtonPopupModel> pressButton;
    // The model of the ready popup, not to be confused with Shot::ready, the test for whether a
    // shot can begin.
    std::shared_ptr<UI::MetaMVVM::Model::IReadyPopupModel> ready;
    std::shared_ptr<UI::MetaMVVM::Model::IRetryButtonPopupModel> retryButton;
    std::shared_ptr<UI::MetaMVVM::Model::IWelcomePopupModel> welcome;
    std::shared_ptr<UI::MetaMVVM::Model::IWrestlePopupModel> wrestle;
    std::shared_ptr<UI::MetaMVVM::Model::IPausePopupModel> pause;
    std::shared_ptr<UI::MetaMVVM::Model::IScoresPopupModel> scores;
    std::shared_ptr<UI::MetaMVVM::Model::IScoreStarsHolderModel> scoreStarsHolder;
    std::shared_ptr<UI::MetaMVVM::Model::IWinsStarPopupModel> winsStar;
    std::shared_ptr<UI::MetaMVVM::Model::IWonPopupModel> won;

    // Each operation has its own name rather than being an overload, so it can be passed as a
    // member pointer without a cast to choose among them.
    void TakeLoading(std::shared_ptr<UI::MetaMVVM::Model::ILoadingModel> model);
    void TakeMain(std::shared_ptr<UI::MetaMVVM::Model::IMainModel> model);
    void TakeRateUs(std::shared_ptr<UI::MetaMVVM::Model::IRateUsModel> model);
    void TakeTos(std::shared_ptr<UI::MetaMVVM::Model::ITOSModel> model);
    void TakeGamePlay(std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel> model);
    void TakePlayerButton(std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> model);
    void TakePlayerButtonArrow(std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonArrowPopupModel> model);
    void TakePressButton(std::shared_ptr<UI::MetaMVVM::Model::IPressButtonPopupModel> model);
    void TakeReady(std::shared_ptr<UI::MetaMVVM::Model::IReadyPopupModel> model);
    void TakeRetryButton(std::shared_ptr<UI::MetaMVVM::Model::IRetryButtonPopupModel> model);
    void TakeWelcome(std::shared_ptr<UI::MetaMVVM::Model::IWelcomePopupModel> model);
    void TakeWrestle(std::shared_ptr<UI::MetaMVVM::Model::IWrestlePopupModel> model);
    void TakePause(std::shared_ptr<UI::MetaMVVM::Model::IPausePopupModel> model);
    void TakeScores(std::shared_ptr<UI::MetaMVVM::Model::IScoresPopupModel> model);
    void TakeScoreStarsHolder(std::shared_ptr<UI::MetaMVVM::Model::IScoreStarsHolderModel> model);
    void TakeWinsStar(std::shared_ptr<UI::MetaMVVM::Model::IWinsStarPopupModel> model);
    void TakeWon(std::shared_ptr<UI::MetaMVVM::Model::IWonPopupModel> model);
};

}  // namespace Scenes
