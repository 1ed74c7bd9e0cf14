// The main menu with its one-player and two-player buttons.
// Commands are set once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and
// set: `model->ShowCommand()()` invokes, `model->ShowedCallback() += ...` subscribes.
#pragma once
#include <functional>

#include "engine/Delegate.h"

namespace UI::MetaMVVM::Model {

class IMainModel {
public:
    virtual ~IMainModel() = default;
    virtual std::function<void()>& ShowCommand() = 0;
    virtual std::function<void()>& HideCommand() = 0;
    virtual Engine::Delegate<void()>& ShowedCallback() = 0;
    virtual Engine::Delegate<void()>& HidedCallback() = 0;
    virtual Engine::Delegate<void()>& OnePlayerClickedCallback() = 0;
    virtual Engine::Delegate<void()>& TwoPlayersClickedCallback() = 0;
};

class MainModel : public IMainModel {
public:
    std::function<void()>& ShowCommand() override { return _showCommand; }
    std::function<void()>& HideCommand() override { return _hideCommand; }
    Engine::Delegate<void()>& ShowedCallback() override { return _showedCallback; }
    Engine::Delegate<void()>& HidedCallback() override { return _hidedCallback; }
    Engine::Delegate<void()>& OnePlayerClickedCallback() override { return _onePlayerClickedCallback; }
    Engine::Delegate<void()>& TwoPlayersClickedCallback() override { return _twoPlayersClickedCallback; }

private:
    std::function<void()> _showCommand;
    std::function<void()> _hideCommand;
    Engine::Delegate<void()> _showedCallback;
    Engine::Delegate<void()> _hidedCallback;
    Engine::Delegate<void()> _onePlayerClickedCallback;
    Engine::Delegate<void()> _twoPlayersClickedCallback;
};

}  // namespace UI::MetaMVVM::Model
