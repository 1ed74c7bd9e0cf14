// A step with no work of its own yet: base enter, then "Done" once the base
// work has finished (one frame update after entry at the earliest).
#pragma once
#include "foundation/StateMachine/FlowState.h"

namespace Logic::StateMachine::App {

class PassThroughState : public ::StateMachine::Mono::FlowState {
public:
    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter(uint64_t visit);
};

// Sign-in and iOS steps: this build calls no sign-in or notification service.
class GooglePlaySigninState : public PassThroughState {};
class iOSSigninState : public PassThroughState {};
class iOSLocalNotificationState : public PassThroughState {};

}  // namespace Logic::StateMachine::App
