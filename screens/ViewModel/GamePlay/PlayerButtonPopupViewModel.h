// Meta view model of the two players' buttons: one meta view per player, one
// PlayerButtonPopupModel for both, announced once both meta views are ready.
// Presses and releases are forwarded tagged with their player.
#pragma once
#include <memory>

#include "screens/Model/PlayerButtonPopupModel.h"
#include "screens/ViewModel/BaseMetaViewModel.h"
#include "screens/ViewModel/GamePlay/InstanceReadyGate.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

class PlayerButtonPopupViewModel : public BaseMetaViewModel {
public:
    static constexpr const char* kTypeErrorMessage = "PlayerButtonPopupMetaViewModel";

    // Set by the scene builder.
    GameEventPtr _showBlueGE;
    GameEventPtr _hideBlueGE;
    GameEventPtr _showRedGE;
    GameEventPtr _hideRedGE;
    std::shared_ptr<ScriptableObjects::Events::GenericPlayerButtonPopupMetaModelGameEvent> _modelInitedGE;

    void OnEnable() override;
    void OnDisable() override { _ready.Clear(); }

    // Bound to the ready channels of the Blue and the Red meta view.
    void BlueMetaViewReadyCallback() { _ready.SetReady(kBlue); }
    void RedMetaViewReadyCallback() { _ready.SetReady(kRed); }

    // Bound to the meta views' outgoing channels.
    void BlueButtonShowedCallback() { invoke(&Model::IPlayerButtonPopupModel::ShowedCallback, PlayerButtonType::Blue); }
    void RedButtonShowedCallback() { invoke(&Model::IPlayerButtonPopupModel::ShowedCallback, PlayerButtonType::Red); }
    void BlueButtonHidedCallback() { invoke(&Model::IPlayerButtonPopupModel::HidedCallback, PlayerButtonType::Blue); }
    void RedButtonHidedCallback() { invoke(&Model::IPlayerButtonPopupModel::HidedCallback, PlayerButtonType::Red); }
    void BlueButtonPressedCallback() { invoke(&Model::IPlayerButtonPopupModel::ButtonPressedCallback, PlayerButtonType::Blue); }
    void RedButtonPressedCallback() { invoke(&Model::IPlayerButtonPopupModel::ButtonPressedCallback, PlayerButtonType::Red); }
    void BlueButtonReleasedCallback() { invoke(&Model::IPlayerButtonPopupModel::ButtonReleasedCallback, PlayerButtonType::Blue); }
    void RedButtonReleasedCallback() { invoke(&Model::IPlayerButtonPopupModel::ButtonReleasedCallback, PlayerButtonType::Red); }

    const std::shared_ptr<Model::IPlayerButtonPopupModel>& CurrentModel() const { return _model; }

private:
    static constexpr size_t kBlue = 0, kRed = 1;
    using Callback = Engine::Delegate<void(PlayerButtonType)>& (Model::IPlayerButtonPopupModel::*)();
    void invoke(Callback callback, PlayerButtonType type) {
        if (_model) ((*_model).*callback)().Invoke(type);
    }
    void announceModel();

    InstanceReadyGate<2> _ready;  // _blueReady, _redReady
    std::shared_ptr<Model::IPlayerButtonPopupModel> _model;
    // Built at the first announcement, shared by every model after it.
    KeptPlayerCommand _showCommand;
    KeptPlayerCommand _hideCommand;
};

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
