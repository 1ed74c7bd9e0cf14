// Interface of every flow state.
#pragma once
#include <string>

#include "foundation/StateMachine/IMonoStateMachine.h"

namespace StateMachine::Mono {

class IMonoState {
public:
    virtual ~IMonoState() = default;
    virtual IMonoStateMachine* GetMachine() const = 0;
    virtual void SetMachine(IMonoStateMachine* machine) = 0;
    virtual void OnStateEnter(bool clearStatus, bool activateMVVMs) = 0;
    virtual void OnStateUpdate() = 0;
    virtual void OnStateExit(bool clearStatus, bool deactivateMVVMs) = 0;
    // The state's text form, as the machine's error messages show it.
    virtual std::string ToString() const = 0;
};

}  // namespace StateMachine::Mono
