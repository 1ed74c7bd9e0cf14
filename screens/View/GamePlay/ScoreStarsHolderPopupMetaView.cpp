#include "screens/View/GamePlay/ScoreStarsHolderPopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

void ScoreStarsHolderPopupMetaView::HolderPopupShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _holderPopupModel = std::move(model);
    MarkModelArrived(0);
}

void ScoreStarsHolderPopupMetaView::ScoreStarsShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _scoreStarMetaViewModel = std::move(model);
    MarkModelArrived(1);
}

void ScoreStarsHolderPopupMetaView::ScoreStarEffectsShowHideModelInitializedCallback(ShowHideModelPtr model) {
    _scoreStarEffectMetaViewModel = std::move(model);
    MarkModelArrived(2);
}

void ScoreStarsHolderPopupMetaView::ModelsAreInitialized() {
    _holderShowHideStateMachine = MakeMachine(
        _holderPopupModel, kHolderMachineName, false, [this] { RaiseChannel(_viewShowedGE, "_viewShowedGE"); },
        [this] { RaiseChannel(_viewHidedGE, "_viewHidedGE"); });
    _scoreStarsShowHideStateMachine = MakeMachine(
        _scoreStarMetaViewModel, kStarsMachineName, false,
        [this] { RaiseChannel(_scoreShowedGE, "_scoreShowedGE"); }, {});
    _scoreStarEffectsShowHideStateMachine = MakeMachine(
        _scoreStarEffectMetaViewModel, kEffectsMachineName, true,
        [this] { RaiseChannel(_scoreEffectShowedGE, "_scoreEffectShowedGE"); }, {});
    _holderShowHideStateMachine->Init();
    _scoreStarsShowHideStateMachine->Init();
    _scoreStarEffectsShowHideStateMachine->Init();
    RaiseChannel(_viewReadyGE, "_viewReadyGE");
}

}  // namespace UI::MetaMVVM::View::GamePlay
