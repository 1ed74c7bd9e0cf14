// Picks the platform branch: fires `_platform` one frame after entry. This
// build always takes "Android"; the "iOS" branch stays configured.
#pragma once
#include <string>

#include "foundation/StateMachine/FlowState.h"

namespace Logic::StateMachine::App {

class PlatformState : public ::StateMachine::Mono::FlowState {
public:
    std::string _platform = "Android";

    void Start() override { _platform = "Android"; }
    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter(uint64_t visit);
};

}  // namespace Logic::StateMachine::App
