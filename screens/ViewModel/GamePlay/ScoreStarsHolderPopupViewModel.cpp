/*
 * Waits for the black, blue and red meta views, then builds their one shared model, wires five
 * commands and announces it. OnEnable only opens the gate; announceModel runs from the gate's
 * wait, after the third flag is set.
 */
#include "screens/ViewModel/GamePlay/ScoreStarsHolderPopupViewModel.h"

#include "screens/ViewModel/ModelBlocks.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

void ScoreStarsHolderPopupViewModel::OnEnable() {
    // With black and blue ready but red missing the wait goes on; a disable at that point clears
    // both flags, so all three must report again.
    _ready.Open(this, [this] { announceModel(); });
}

void ScoreStarsHolderPopupViewModel::announceModel() {
    auto model = NewModel<Model::ScoreStarsHolderModel>();
    // The channels are passed by position, black then blue then red, in all five calls; swapping
    // two would raise the wrong colour.
    model->ShowHolderCommand() =
        _showHolderCommand.Get(*this, {_showHolderBlackGE, "_showHolderBlackGE"}, {_showHolderBlueGE, "_showHolderBlueGE"},
                               {_showHolderRedGE, "_showHolderRedGE"}, kTypeErrorMessage);
    model->HideHolderCommand() =
        _hideHolderCommand.Get(*this, {_hideHolderBlackGE, "_hideHolderBlackGE"}, {_hideHolderBlueGE, "_hideHolderBlueGE"},
                               {_hideHolderRedGE, "_hideHolderRedGE"}, kTypeErrorMessage);
    model->ShowScoreCommand() = _showScoreCommand.Get(*this, {_showBlackScoreStarGE, "_showBlackScoreStarGE"},
                                                      {_showBlueScoreStarGE, "_showBlueScoreStarGE"},
                                                      {_showRedScoreStarGE, "_showRedScoreStarGE"}, kTypeErrorMessage);
    model->ShowScoreEffectCommand() =
        _showScoreEffectCommand.Get(*this, {_showBlackScoreStarEffectGE, "_showBlackScoreStarEffectGE"},
                                    {_showBlueScoreStarEffectGE, "_showBlueScoreStarEffectGE"},
                                    {_showRedScoreStarEffectGE, "_showRedScoreStarEffectGE"}, kTypeErrorMessage);
    model->ResetHolderCommand() = _resetHolderCommand.Get(*this, {_resetBlackGE, "_resetBlackGE"}, {_resetBlueGE, "_resetBlueGE"},
                                                          {_resetRedGE, "_resetRedGE"}, kTypeErrorMessage);
    _model = model;
    Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
}

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
