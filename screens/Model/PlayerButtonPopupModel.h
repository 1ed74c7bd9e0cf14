// The two players' steering buttons; every member takes the player.
// Commands are set once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and
// set: `model->ShowCommand()()` invokes, `model->ShowedCallback() += ...` subscribes.
#pragma once
#include <memory>

#include "engine/core/DelegateFunction.h"

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"
#include "foundation/Types/PlayerButtonType.h"

namespace UI::MetaMVVM::Model {

// Pairs an abstract interface with a concrete holder of the delegates, then declares the listener
// and event types that hand the model out as a shared_ptr to the interface. The accessors return
// mutable references, so one call serves assigning, subscribing and invoking alike. The classes
// keep no record of which button is shown or held, and the PlayerButtonType argument is all that
// tells the two players apart.
class IPlayerButtonPopupModel {
public:
    // Destroying an implementation through an interface pointer has to reach its own destructor,
    // which releases the delegates it holds.
    virtual ~IPlayerButtonPopupModel() = default;
    virtual Engine::DelegateFunction<void(PlayerButtonType)>& ShowCommand() = 0;
    virtual Engine::DelegateFunction<void(PlayerButtonType)>& HideCommand() = 0;
    virtual Engine::Delegate<void(PlayerButtonType)>& ShowedCallback() = 0;
    virtual Engine::Delegate<void(PlayerButtonType)>& HidedCallback() = 0;
    // Both players' presses come through this one delegate, so a handler that serves one player
    // has to compare the argument first.
    virtual Engine::Delegate<void(PlayerButtonType)>& ButtonPressedCallback() = 0;
    virtual Engine::Delegate<void(PlayerButtonType)>& ButtonReleasedCallback() = 0;
};

// The delegates are held by value, so a reference returned by an accessor is valid just as long as
// this object lives; keep the shared_ptr while using one.
class PlayerButtonPopupModel : public IPlayerButtonPopupModel {
public:
    Engine::DelegateFunction<void(PlayerButtonType)>& ShowCommand() override { return _showCommand; }
    Engine::DelegateFunction<void(PlayerButtonType)>& HideCommand() override { return _hideCommand; }
    Engine::Delegate<void(PlayerButtonType)>& ShowedCallback() override { return _showedCallback; }
    Engine::Delegate<void(PlayerButtonType)>& HidedCallback() override { return _hidedCallback; }
    Engine::Delegate<void(PlayerButtonType)>& ButtonPressedCallback() override { return _buttonPressedCallback; }
    Engine::Delegate<void(PlayerButtonType)>& ButtonReleasedCallback() override { return _buttonReleasedCallback; }

private:
    Engine::DelegateFunction<void(PlayerButtonType)> _showCommand;
    Engine::DelegateFunction<void(PlayerButtonType)> _hideCommand;
    Engine::Delegate<void(PlayerButtonType)> _showedCallback;
    Engine::Delegate<void(PlayerButtonType)> _hidedCallback;
    Engine::Delegate<void(PlayerButtonType)> _buttonPressedCallback;
    Engine::Delegate<void(PlayerButtonType)> _buttonReleasedCallback;
};

}  // namespace UI::MetaMVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready IPlayerButtonPopupModel.
class GenericPlayerButtonPopupMetaModelGameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel>,
          "GenericPlayerButtonPopupMetaModelT0GameEvent"> {};
// The listener's string literal contains T0 although neither class name here does, so a rename or
// text search has to cover both spellings.
class GenericPlayerButtonPopupMetaModelGameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel>,
                                                 GenericPlayerButtonPopupMetaModelGameEventListener> {};

}  // namespace ScriptableObjects::Events
