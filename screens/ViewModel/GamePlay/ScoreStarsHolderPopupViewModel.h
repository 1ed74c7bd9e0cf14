// Meta view model of the three rows of score stars: one meta view per colour,
// one ScoreStarsHolderModel for all three, announced once every colour's meta
// view is ready. Every command takes the colour and raises that colour's
// channel; every callback arrives tagged with its colour.
#pragma once
#include <memory>

#include "screens/Model/ScoreStarsHolderModel.h"
#include "screens/ViewModel/BaseMetaViewModel.h"
#include "screens/ViewModel/GamePlay/InstanceReadyGate.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

class ScoreStarsHolderPopupViewModel : public BaseMetaViewModel {
public:
    static constexpr const char* kTypeErrorMessage = "ScoreStarsHolderPopupMetaViewModel";

    // Set by the scene builder.
    GameEventPtr _showHolderBlackGE;
    GameEventPtr _hideHolderBlackGE;
    GameEventPtr _showHolderBlueGE;
    GameEventPtr _hideHolderBlueGE;
    GameEventPtr _showHolderRedGE;
    GameEventPtr _hideHolderRedGE;
    GameEventPtr _showBlackScoreStarGE;
    GameEventPtr _showBlueScoreStarGE;
    GameEventPtr _showRedScoreStarGE;
    GameEventPtr _showBlackScoreStarEffectGE;
    GameEventPtr _showBlueScoreStarEffectGE;
    GameEventPtr _showRedScoreStarEffectGE;
    GameEventPtr _resetBlackGE;
    GameEventPtr _resetBlueGE;
    GameEventPtr _resetRedGE;
    std::shared_ptr<ScriptableObjects::Events::GenericScoreStarsHolderMetaModelT0GameEvent> _modelInitedGE;

    void OnEnable() override;
    void OnDisable() override { _ready.Clear(); }

    // Bound to the ready channels of the three colours' meta views.
    void BlackMetaViewReadyCallback() { _ready.SetReady(kBlack); }
    void BlueMetaViewReadyCallback() { _ready.SetReady(kBlue); }
    void RedMetaViewReadyCallback() { _ready.SetReady(kRed); }

    // Bound to the meta views' outgoing channels.
    void BlackHolderShowedCallback() { invoke(&Model::IScoreStarsHolderModel::HolderShowedCallback, CharType::Black); }
    void BlueHolderShowedCallback() { invoke(&Model::IScoreStarsHolderModel::HolderShowedCallback, CharType::Blue); }
    void RedHolderShowedCallback() { invoke(&Model::IScoreStarsHolderModel::HolderShowedCallback, CharType::Red); }
    void BlackHolderHidedCallback() { invoke(&Model::IScoreStarsHolderModel::HolderHidedCallback, CharType::Black); }
    void BlueHolderHidedCallback() { invoke(&Model::IScoreStarsHolderModel::HolderHidedCallback, CharType::Blue); }
    void RedHolderHidedCallback() { invoke(&Model::IScoreStarsHolderModel::HolderHidedCallback, CharType::Red); }
    void BlackScoreStarShowedCallback() { invoke(&Model::IScoreStarsHolderModel::ScoreShowedCallback, CharType::Black); }
    void BlueScoreStarShowedCallback() { invoke(&Model::IScoreStarsHolderModel::ScoreShowedCallback, CharType::Blue); }
    void RedScoreStarShowedCallback() { invoke(&Model::IScoreStarsHolderModel::ScoreShowedCallback, CharType::Red); }
    void BlackScoreStarEffectShowedCallback() {
        invoke(&Model::IScoreStarsHolderModel::ScoreEffectShowedCallback, CharType::Black);
    }
    void BlueScoreStarEffectShowedCallback() {
        invoke(&Model::IScoreStarsHolderModel::ScoreEffectShowedCallback, CharType::Blue);
    }
    void RedScoreStarEffectShowedCallback() {
        invoke(&Model::IScoreStarsHolderModel::ScoreEffectShowedCallback, CharType::Red);
    }

    const std::shared_ptr<Model::IScoreStarsHolderModel>& CurrentModel() const { return _model; }

private:
    static constexpr size_t kBlack = 0, kBlue = 1, kRed = 2;
    using Callback = Engine::Delegate<void(CharType)>& (Model::IScoreStarsHolderModel::*)();
    void invoke(Callback callback, CharType type) {
        if (_model) ((*_model).*callback)().Invoke(type);
    }
    void announceModel();

    InstanceReadyGate<3> _ready;  // _blackReady, _blueReady, _redReady
    std::shared_ptr<Model::IScoreStarsHolderModel> _model;
    // Built at the first announcement, shared by every model after it.
    KeptColourCommand _showHolderCommand;
    KeptColourCommand _hideHolderCommand;
    KeptColourCommand _showScoreCommand;
    KeptColourCommand _showScoreEffectCommand;
    KeptColourCommand _resetHolderCommand;
};

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
