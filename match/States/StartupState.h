// First state of the match machine, at start-up and after every teardown:
// switches UI input off and moves on to InitState.
#pragma once
#include "match/States/MatchTypes.h"

namespace Logic::StateMachine::GamePlay {

class StartupState : public FlowState {
public:
    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter();
};

}  // namespace Logic::StateMachine::GamePlay
