// The application machine: terms of service, platform onboarding, then idle
// (adverts on, main menu requested). Init fires "Startup" by itself. Its
// transitions are the table above Init; WireAppFlow builds it on its ports.
#pragma once
#include "flow/App/AndroidGDPRState.h"
#include "flow/App/AndroidLocalNotificationState.h"
#include "flow/App/IdleState.h"
#include "flow/App/PassThroughState.h"
#include "flow/App/PlatformState.h"
#include "flow/App/RestartState.h"
#include "flow/App/StartupState.h"
#include "foundation/StateMachine/MonoStateMachine.h"

namespace Logic::StateMachine::App {

class AppStateMachine : public ::StateMachine::Mono::MonoStateMachine {
public:
    // The child state components, set by the wiring.
    StartupState* _startupState = nullptr;
    PlatformState* _platformState = nullptr;
    GooglePlaySigninState* _googlePlaySigninState = nullptr;
    iOSSigninState* _iOSSigninState = nullptr;
    AndroidLocalNotificationState* _androidLocalNotificationState = nullptr;
    iOSLocalNotificationState* _iOSLocalNotificationState = nullptr;
    IdleState* _idleState = nullptr;
    RestartState* _restartState = nullptr;
    AndroidGDPRState* _androidGdprState = nullptr;

    void Init() override;
};

}  // namespace Logic::StateMachine::App
