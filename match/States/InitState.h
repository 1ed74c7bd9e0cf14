// Switches the match screens on (the machine enters it clearing its slots and
// activating its groups), waits for its models, and moves on to IdleState.
#pragma once
#include "match/States/MatchTypes.h"

namespace Logic::StateMachine::GamePlay {

class InitState : public FlowState {
public:
    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter();
};

}  // namespace Logic::StateMachine::GamePlay
