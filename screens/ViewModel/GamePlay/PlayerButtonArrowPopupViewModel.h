// Meta view model of the arrows pointing at the players' buttons: one meta
// view per player, one PlayerButtonArrowPopupModel for both, announced once
// both meta views are ready. The okay command raises the player's success-tick
// channel directly, past the machines.
#pragma once
#include <memory>

#include "screens/Model/PlayerButtonArrowPopupModel.h"
#include "screens/ViewModel/BaseMetaViewModel.h"
#include "screens/ViewModel/GamePlay/InstanceReadyGate.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

class PlayerButtonArrowPopupViewModel : public BaseMetaViewModel {
public:
    static constexpr const char* kTypeErrorMessage = "PlayerButtonArrowPopupMetaViewModel";

    // Set by the scene builder.
    GameEventPtr _showBlueGE;
    GameEventPtr _showBlueOkayGE;
    GameEventPtr _hideBlueGE;
    GameEventPtr _showRedGE;
    GameEventPtr _showRedOkayGE;
    GameEventPtr _hideRedGE;
    std::shared_ptr<ScriptableObjects::Events::GenericPlayerButtonArrowMetaModelT0GameEvent> _modelInitedGE;

    void OnEnable() override;
    void OnDisable() override { _ready.Clear(); }

    // Bound to the ready channels of the Blue and the Red meta view.
    void BlueMetaViewReadyCallback() { _ready.SetReady(kBlue); }
    void RedMetaViewReadyCallback() { _ready.SetReady(kRed); }

    // Bound to the meta views' outgoing channels.
    void BlueButtonArrowShowedCallback() { invoke(&Model::IPlayerButtonArrowPopupModel::ShowedCallback, PlayerButtonType::Blue); }
    void RedButtonArrowShowedCallback() { invoke(&Model::IPlayerButtonArrowPopupModel::ShowedCallback, PlayerButtonType::Red); }
    void BlueButtonArrowHidedCallback() { invoke(&Model::IPlayerButtonArrowPopupModel::HidedCallback, PlayerButtonType::Blue); }
    void RedButtonArrowHidedCallback() { invoke(&Model::IPlayerButtonArrowPopupModel::HidedCallback, PlayerButtonType::Red); }

    const std::shared_ptr<Model::IPlayerButtonArrowPopupModel>& CurrentModel() const { return _model; }

private:
    static constexpr size_t kBlue = 0, kRed = 1;
    using Callback = Engine::Delegate<void(PlayerButtonType)>& (Model::IPlayerButtonArrowPopupModel::*)();
    void invoke(Callback callback, PlayerButtonType type) {
        if (_model) ((*_model).*callback)().Invoke(type);
    }
    void announceModel();

    InstanceReadyGate<2> _ready;  // _blueReady, _redReady
    std::shared_ptr<Model::IPlayerButtonArrowPopupModel> _model;
    // Built at the first announcement, shared by every model after it.
    KeptPlayerCommand _showCommand;
    KeptPlayerCommand _hideCommand;
    KeptPlayerCommand _showOkayCommand;
};

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
