// The loading indicator.
// Commands are bound once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and set.
#pragma once
#include "engine/Delegate.h"

namespace UI::MetaMVVM::Model {

class ILoadingModel {
public:
    virtual ~ILoadingModel() = default;
    virtual Engine::Delegate<void()>& ShowCommand() = 0;
    virtual Engine::Delegate<void()>& HideCommand() = 0;
    virtual Engine::Delegate<void()>& ShowedCallback() = 0;
    virtual Engine::Delegate<void()>& HidedCallback() = 0;
};

class LoadingModel : public ILoadingModel {
public:
    Engine::Delegate<void()>& ShowCommand() override { return _showCommand; }
    Engine::Delegate<void()>& HideCommand() override { return _hideCommand; }
    Engine::Delegate<void()>& ShowedCallback() override { return _showedCallback; }
    Engine::Delegate<void()>& HidedCallback() override { return _hidedCallback; }

private:
    Engine::Delegate<void()> _showCommand;
    Engine::Delegate<void()> _hideCommand;
    Engine::Delegate<void()> _showedCallback;
    Engine::Delegate<void()> _hidedCallback;
};

}  // namespace UI::MetaMVVM::Model
