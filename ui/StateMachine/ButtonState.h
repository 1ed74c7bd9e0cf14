// States of the small button machines; same shape as the show/hide states.
#pragma once
#include <string>

namespace StateMachine::UI {

template <class T>
class IButtonStateMachine;

// A state and its machine point at each other, which is why the machine interface is declared
// ahead of this one.
template <class T>
class IButtonState {
public:
    virtual ~IButtonState() = default;
    virtual IButtonStateMachine<T>* Machine() const = 0;
    virtual void SetMachine(IButtonStateMachine<T>* machine) = 0;
    virtual void OnStateEnter() = 0;
    virtual void OnStateExit() = 0;
    // "<state name> in <machine name>".
    virtual std::string ToString() const = 0;
};

template <class T>
class ButtonStateBase : public IButtonState<T> {
public:
    // Leaves both names empty, so ToString would give just " in ".
    ButtonStateBase() = default;
    ButtonStateBase(std::string name, std::string machineName)
        : _name(std::move(name)), _machineName(std::move(machineName)) {}

    IButtonStateMachine<T>* Machine() const override { return _machine; }
    void SetMachine(IButtonStateMachine<T>* machine) override { _machine = machine; }
    void OnStateEnter() override {}
    void OnStateExit() override {}
    std::string ToString() const override { return _name + " in " + _machineName; }

protected:
    // Null until SetMachine is called. A plain pointer: the state does not own its machine and
    // must not use it after the machine is gone.
    IButtonStateMachine<T>* _machine = nullptr;
    std::string _name;
    std::string _machineName;
};

}  // namespace StateMachine::UI
