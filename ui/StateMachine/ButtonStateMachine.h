// Base of the enable/disable machines of a button.
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/StateMachine.h"
#include "ui/StateMachine/ButtonState.h"

namespace StateMachine::UI {

// The state type is a raw pointer; ButtonStateMachine below owns the states themselves.
template <class T>
using ButtonTriggerMachine = Engine::StateMachine<IButtonState<T>*, T>;

template <class T>
class IButtonStateMachine {
public:
    virtual ~IButtonStateMachine() = default;
    virtual std::function<void()>& OnEnabled() = 0;
    virtual std::function<void()>& OnDisabled() = 0;
    virtual ButtonTriggerMachine<T>* Parent() const = 0;
    virtual void SetParent(ButtonTriggerMachine<T>* parent) = 0;
    virtual void Init() = 0;
    virtual void Fire(T trigger) = 0;
};

template <class T>
class ButtonStateMachine : public IButtonStateMachine<T> {
public:
    std::function<void()>& OnEnabled() override { return _onEnabled; }
    std::function<void()>& OnDisabled() override { return _onDisabled; }
    ButtonTriggerMachine<T>* Parent() const override { return _parent; }
    void SetParent(ButtonTriggerMachine<T>* parent) override { _parent = parent; }
    // Leaves Machine null, so a subclass has to override this and create it before Fire can work.
    void Init() override {}
    void Fire(T trigger) override {
        // Without this check an early Fire would dereference null. The trigger is dropped, not
        // kept for later.
        if (!Machine) throw std::logic_error("a button machine was fired before its Init()");
        Machine->Fire(trigger);
    }

    // Members are destroyed in reverse order, so Machine goes first, while the states its raw
    // pointers refer to still exist. Keep these three above it.
    std::unique_ptr<IButtonState<T>> EnableState;
    std::unique_ptr<IButtonState<T>> DisableState;
    std::unique_ptr<IButtonState<T>> WaitingForCommandState;

protected:
    std::unique_ptr<ButtonTriggerMachine<T>> Machine;
    // Empty until assigned through the accessor, so test it before calling.
    std::function<void()> _onEnabled;
    std::function<void()> _onDisabled;
    // Not owned: whoever sets it must keep it alive while it is in use.
    ButtonTriggerMachine<T>* _parent = nullptr;
};

}  // namespace StateMachine::UI
