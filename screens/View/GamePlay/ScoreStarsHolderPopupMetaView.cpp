/*
 * Collects three models and builds a separate machine over each, so the holder, the stars and the
 * effects are shown independently. Their completions leave on different channels, and readiness is
 * raised once for the whole row.
 */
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
    BuildMachine(
        _holderShowHideStateMachine, _holderPopupModel, kHolderMachineName, false,
        [this] { RaiseChannel(_viewShowedGE, "_viewShowedGE"); }, [this] { RaiseChannel(_viewHidedGE, "_viewHidedGE"); });
    // The empty last argument means a hide of the stars completes without raising a channel.
    BuildMachine(
        _scoreStarsShowHideStateMachine, _scoreStarMetaViewModel, kStarsMachineName, false,
        [this] { RaiseChannel(_scoreShowedGE, "_scoreShowedGE"); }, {});
    // True turns on auto-hide, as this view has no callback that fires HIDE on the effects
    // machine.
    BuildMachine(
        _scoreStarEffectsShowHideStateMachine, _scoreStarEffectMetaViewModel, kEffectsMachineName, true,
        [this] { RaiseChannel(_scoreEffectShowedGE, "_scoreEffectShowedGE"); }, {});
    // Waits for all three builds, because any show callback throws while its machine is null.
    RaiseChannel(_viewReadyGE, "_viewReadyGE");
}

}  // namespace UI::MetaMVVM::View::GamePlay
