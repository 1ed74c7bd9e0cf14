// States of the small show/hide machines: each knows the machine that owns it
// and prints as "<state> in <machine>" in error messages.
#pragma once
#include <string>

namespace StateMachine::UI {

template <class T>
class IShowHideStateMachine;

template <class T>
class IShowHideState {
public:
    virtual ~IShowHideState() = default;
    virtual IShowHideStateMachine<T>* Machine() const = 0;
    virtual void SetMachine(IShowHideStateMachine<T>* machine) = 0;
    virtual void OnStateEnter() = 0;
    virtual void OnStateExit() = 0;
    // "<state name> in <machine name>".
    virtual std::string ToString() const = 0;
};

template <class T>
class ShowHideStateBase : public IShowHideState<T> {
public:
    ShowHideStateBase() = default;
    ShowHideStateBase(std::string name, std::string machineName)
        : _name(std::move(name)), _machineName(std::move(machineName)) {}

    IShowHideStateMachine<T>* Machine() const override { return _machine; }
    void SetMachine(IShowHideStateMachine<T>* machine) override { _machine = machine; }
    void OnStateEnter() override {}
    void OnStateExit() override {}
    std::string ToString() const override { return _name + " in " + _machineName; }

protected:
    IShowHideStateMachine<T>* _machine = nullptr;
    std::string _name;
    std::string _machineName;
};

}  // namespace StateMachine::UI
