// Base of the show/hide machines: three states over a queued trigger machine,
// and two completion actions the owner may set.
#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StateMachine.h"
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
    // Runs a completion action (OnAllShowed, OnAllHided) from a state's exit.
    // An error it throws must not stop the transition half-way, so the
    // machine holds it and rethrows it once the machine has settled.
    virtual void InvokeCompletion(const std::function<void()>& action) = 0;
};

template <class T>
class ShowHideStateMachine : public IShowHideStateMachine<T> {
public:
    std::function<void()>& OnAllShowed() override { return _onAllShowed; }
    std::function<void()>& OnAllHided() override { return _onAllHided; }
    ShowHideTriggerMachine<T>* Parent() const override { return _parent; }
    void SetParent(ShowHideTriggerMachine<T>* parent) override { _parent = parent; }
    void Init() override {}
    // A completion action that threw is rethrown here by the outermost Fire,
    // after every queued trigger has run, so the machine is already in its
    // target state and keeps working.
    void Fire(T trigger) override {
        if (!Machine) throw std::logic_error("a show/hide machine was fired before its Init()");
        ++_fireDepth;
        try {
            Machine->Fire(trigger);
        } catch (...) {
            // Another error leaves first; the held one is logged, not kept for a later fire.
            if (--_fireDepth == 0 && _completionError) LogAndDrop();
            throw;
        }
        if (--_fireDepth == 0 && _completionError) std::rethrow_exception(std::exchange(_completionError, nullptr));
    }
    void InvokeCompletion(const std::function<void()>& action) override {
        if (!action) return;
        try {
            action();
        } catch (...) {
            // The first error is the one reported; a later one in the same fire is
            // usually its consequence.
            if (!_completionError) _completionError = std::current_exception();
        }
    }

    std::unique_ptr<IShowHideState<T>> WaitingForCommandState;
    std::unique_ptr<IShowHideState<T>> ShowState;
    std::unique_ptr<IShowHideState<T>> HideState;
    std::unique_ptr<ShowHideTriggerMachine<T>> Machine;

protected:
    bool Firing() const { return _fireDepth > 0; }

    std::function<void()> _onAllShowed;
    std::function<void()> _onAllHided;
    ShowHideTriggerMachine<T>* _parent = nullptr;

private:
    void LogAndDrop() {
        try {
            std::rethrow_exception(std::exchange(_completionError, nullptr));
        } catch (const std::exception& e) {
            Engine::Log::Error("a show/hide completion handler failed: {0}", e.what());
        } catch (...) {
            Engine::Log::Error("a show/hide completion handler failed");
        }
    }

    int _fireDepth = 0;
    std::exception_ptr _completionError;
};

}  // namespace StateMachine::UI
