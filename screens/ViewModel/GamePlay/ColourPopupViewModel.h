// The common shape of the colour-multiplexed meta view models (scores, wins
// star, won): one meta view with three machines, one model whose commands and
// callbacks take the colour. ShowPopupCommand(colour) raises that colour's
// show channel (hide likewise); a colour outside the three is the out-of-range
// error with the screen's message.
#pragma once
#include <memory>

#include "screens/ViewModel/BaseMetaViewModel.h"
#include "screens/ViewModel/ModelBlocks.h"

namespace UI::MetaMVVM::ViewModel::GamePlay {

template <class IModel, class ModelClass, class ReadyChannel>
class ColourPopupViewModel : public BaseMetaViewModel {
public:
    // Set by the scene builder.
    GameEventPtr _showBlackGE;
    GameEventPtr _hideBlackGE;
    GameEventPtr _showBlueGE;
    GameEventPtr _hideBlueGE;
    GameEventPtr _showRedGE;
    GameEventPtr _hideRedGE;
    std::shared_ptr<ReadyChannel> _modelInitedGE;

    // Bound to the meta view's ready channel.
    void MetaViewReadyCallback() { announceModel(); }

    // Bound to the meta view's outgoing channels.
    void BlackShowedCallback() { showed(CharType::Black); }
    void BlueShowedCallback() { showed(CharType::Blue); }
    void RedShowedCallback() { showed(CharType::Red); }
    void BlackHidedCallback() { hided(CharType::Black); }
    void BlueHidedCallback() { hided(CharType::Blue); }
    void RedHidedCallback() { hided(CharType::Red); }

    const std::shared_ptr<IModel>& CurrentModel() const { return _model; }

protected:
    explicit ColourPopupViewModel(const char* typeErrorMessage) : _typeErrorMessage(typeErrorMessage) {}

private:
    void showed(CharType type) {
        if (_model) _model->PopupShowedCallback().Invoke(type);
    }
    void hided(CharType type) {
        if (_model) _model->PopupHidedCallback().Invoke(type);
    }
    Engine::Task announceModel() {
        co_await WaitUntilEnabled();
        auto model = NewModel<ModelClass>();
        model->ShowPopupCommand() = _showCommand.Get(*this, {_showBlackGE, "_showBlackGE"}, {_showBlueGE, "_showBlueGE"},
                                                     {_showRedGE, "_showRedGE"}, _typeErrorMessage);
        model->HidePopupCommand() = _hideCommand.Get(*this, {_hideBlackGE, "_hideBlackGE"}, {_hideBlueGE, "_hideBlueGE"},
                                                     {_hideRedGE, "_hideRedGE"}, _typeErrorMessage);
        _model = model;
        Announce(_modelInitedGE, "_modelInitedGE", std::move(model));
    }

    const char* _typeErrorMessage;
    std::shared_ptr<IModel> _model;
    // Built at the first announcement, shared by every model after it.
    KeptColourCommand _showCommand;
    KeptColourCommand _hideCommand;
};

}  // namespace UI::MetaMVVM::ViewModel::GamePlay
