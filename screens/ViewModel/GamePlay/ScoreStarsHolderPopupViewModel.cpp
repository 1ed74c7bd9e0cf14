#include "screens/ViewModel/GamePlay/ScoreStarsHolderPopupViewModel.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void ScoreStarsHolderPopupViewModel::OnEnable() {
    _ready.Open(this, [this] { announceModel(); });
}

void ScoreStarsHolderPopupViewModel::announceModel() {
    auto model = std::make_shared<Model::ScoreStarsHolderModel>();
    auto byColour = [this](const GameEventPtr& black, const char* blackField, const GameEventPtr& blue,
                           const char* blueField, const GameEventPtr& red, const char* redField) {
        return ByColour(Raiser(black, blackField), Raiser(blue, blueField), Raiser(red, redField), kTypeErrorMessage);
    };
    model->ShowHolderCommand() = byColour(_showHolderBlackGE, "_showHolderBlackGE", _showHolderBlueGE,
                                          "_showHolderBlueGE", _showHolderRedGE, "_showHolderRedGE");
    model->HideHolderCommand() = byColour(_hideHolderBlackGE, "_hideHolderBlackGE", _hideHolderBlueGE,
                                          "_hideHolderBlueGE", _hideHolderRedGE, "_hideHolderRedGE");
    model->ShowScoreCommand() = byColour(_showBlackScoreStarGE, "_showBlackScoreStarGE", _showBlueScoreStarGE,
                                         "_showBlueScoreStarGE", _showRedScoreStarGE, "_showRedScoreStarGE");
    model->ShowScoreEffectCommand() =
        byColour(_showBlackScoreStarEffectGE, "_showBlackScoreStarEffectGE", _showBlueScoreStarEffectGE,
                 "_showBlueScoreStarEffectGE", _showRedScoreStarEffectGE, "_showRedScoreStarEffectGE");
    model->ResetHolderCommand() =
        byColour(_resetBlackGE, "_resetBlackGE", _resetBlueGE, "_resetBlueGE", _resetRedGE, "_resetRedGE");
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
