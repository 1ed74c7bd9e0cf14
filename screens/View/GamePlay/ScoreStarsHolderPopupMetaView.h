// Meta view of one colour's row of five score stars (one instance per colour).
// Three machines: the holder itself, the next star, and the next star's effect.
//
//   | slot | model                        | machine                               | autoHide | showed raises        | hided raises   |
//   |------|------------------------------|---------------------------------------|----------|----------------------|----------------|
//   | 0    | _holderPopupModel            | "UI_ScoreStarHolderStateMachine"      | off      | _viewShowedGE        | _viewHidedGE   |
//   | 1    | _scoreStarMetaViewModel      | "UI_ScoreStarsModelStateMachine"      | off      | _scoreShowedGE       | -              |
//   | 2    | _scoreStarEffectMetaViewModel| "UI_ScoreStarEffectModelStateMachine" | on       | _scoreEffectShowedGE | -              |
//
// Each SHOW of the stars (effects) machine reveals the next star (effect) one
// to five; the effect hides itself, so its machine is only ever sent SHOW.
#pragma once
#include "screens/View/BaseMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

class ScoreStarsHolderPopupMetaView : public BaseMetaView {
public:
    static constexpr const char* kHolderMachineName = "UI_ScoreStarHolderStateMachine";
    static constexpr const char* kStarsMachineName = "UI_ScoreStarsModelStateMachine";
    static constexpr const char* kEffectsMachineName = "UI_ScoreStarEffectModelStateMachine";

    // Set by the scene builder.
    GameEventPtr _viewShowedGE;
    GameEventPtr _viewHidedGE;
    GameEventPtr _scoreShowedGE;
    GameEventPtr _scoreEffectShowedGE;
    GameEventPtr _resetHolderGE;
    GameEventPtr _viewReadyGE;

    void OnEnable() override { Init(3); }
    void HolderPopupShowHideModelInitializedCallback(ShowHideModelPtr model);
    void ScoreStarsShowHideModelInitializedCallback(ShowHideModelPtr model);
    void ScoreStarEffectsShowHideModelInitializedCallback(ShowHideModelPtr model);

    void ShowViewCallback() { FireMachine(_holderShowHideStateMachine, ShowHideTrigger::SHOW); }
    void HideViewCallback() { FireMachine(_holderShowHideStateMachine, ShowHideTrigger::HIDE); }
    void ShowScoreStarCallback() { FireMachine(_scoreStarsShowHideStateMachine, ShowHideTrigger::SHOW); }
    void ShowScoreStarEffectCallback() { FireMachine(_scoreStarEffectsShowHideStateMachine, ShowHideTrigger::SHOW); }
    // Resets the row at once, without a machine or a completion.
    void ResetHolder() { RaiseChannel(_resetHolderGE, "_resetHolderGE"); }

    // Diagnostics for tests and tools.
    const ShowHideMachine* HolderMachine() const { return _holderShowHideStateMachine.get(); }
    const ShowHideMachine* StarsMachine() const { return _scoreStarsShowHideStateMachine.get(); }
    const ShowHideMachine* EffectsMachine() const { return _scoreStarEffectsShowHideStateMachine.get(); }

protected:
    void ModelsAreInitialized() override;

private:
    ShowHideModelPtr _holderPopupModel;              // slot 0
    ShowHideModelPtr _scoreStarMetaViewModel;        // slot 1
    ShowHideModelPtr _scoreStarEffectMetaViewModel;  // slot 2
    ShowHideMachinePtr _holderShowHideStateMachine;
    ShowHideMachinePtr _scoreStarsShowHideStateMachine;
    ShowHideMachinePtr _scoreStarEffectsShowHideStateMachine;
};

}  // namespace UI::MetaMVVM::View::GamePlay
