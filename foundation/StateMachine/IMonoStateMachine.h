// Interface of every flow machine.
#pragma once
#include <string>

namespace StateMachine::Mono {

class IMonoStateMachine {
public:
    virtual ~IMonoStateMachine() = default;
    virtual void Init() = 0;
    virtual void Fire(const std::string& trigger) = 0;
};

}  // namespace StateMachine::Mono
