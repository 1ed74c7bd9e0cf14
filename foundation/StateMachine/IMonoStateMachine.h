// Interface of every flow machine.
#pragma once
#include <string>
#include <string_view>

namespace StateMachine::Mono {

class IMonoStateMachine {
public:
    virtual ~IMonoStateMachine() = default;
    virtual void Init() = 0;
    virtual void Fire(std::string_view trigger) = 0;
};

}  // namespace StateMachine::Mono
