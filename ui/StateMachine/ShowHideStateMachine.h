// Base of the show/hide machines: three states over a queued trigger machine,
// and two completion actions the owner may set.
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/StateMachine.h"
#include "ui/StateMachine/ShowHideState.h"

namespace StateMachine::UI {

template <class T>
using ShowHideTriggerMachine = Engine::StateMachine<IShowHideState<T>*, T>;

template <class T>
class IShowHideStateMachine {
public:
    virtual ~IShowHideStateMachine() = default;
    // Invoked when a show (hide) has completed; either may stay unset.
    virtual std::function<void()>& OnAllShowed() = 0;
    virtual std::function<void()>& OnAllHided() = 0;
    virtual ShowHideTriggerMachine<T>* Parent() const = 0;
    virtual void SetParent(ShowHideTriggerMachine<T>* parent) = 0;
    virtual void Init() = 0;
    virtual void Fire(T trigger) = 0;
};

template <class T>
class ShowHideStateMachine : public IShowHideStateMachine<T> {
public:
    std::function<void()>& OnAllShowed() override { return _onAllShowed; }
    std::function<void()>& OnAllHided() override { return _onAllHided; }
    ShowHideTriggerMachine<T>* Parent() const override { return _parent; }
    void SetParent(ShowHideTriggerMachine<T>* parent) override { _parent = parent; }
    void Init() override {}
    void Fire(T trigger) override {
        if (!Machine) throw std::logic_error("a show/hide machine was fired before its Init()");
        Machine->Fire(trigger);
    }

    std::unique_ptr<IShowHideState<T>> WaitingForCommandState;
    std::unique_ptr<IShowHideState<T>> ShowState;
    std::unique_ptr<IShowHideState<T>> HideState;
    std::unique_ptr<ShowHideTriggerMachine<T>> Machine;

protected:
    std::function<void()> _onAllShowed;
    std::function<void()> _onAllHided;
    ShowHideTriggerMachine<T>* _parent = nullptr;
};

}  // namespace StateMachine::UI
