// Restarts the application: loads the loader scene "Startup", which loads
// the main scene again after its wait, so every machine is built anew.
#pragma once
#include "foundation/StateMachine/FlowState.h"

namespace Logic::StateMachine::App {

class RestartState : public ::StateMachine::Mono::FlowState {
public:
    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;
};

}  // namespace Logic::StateMachine::App
