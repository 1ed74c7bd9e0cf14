// "AppSM": terms of service, platform onboarding, then idle.
//
//   | state                          | screen groups switched on | models (slot)      |
//   |--------------------------------|---------------------------|--------------------|
//   | StartupState                   | TOS                       | terms model (0)    |
//   | PlatformState, sign-in states  | -                         | -                  |
//   | AndroidLocalNotificationState  | -                         | -                  |
//   | AndroidGDPRState               | -                         | -                  |
//   | IdleState                      | -                         | -                  |
//   | RestartState                   | -                         | -                  |
//
//   Raised by                  Channel                 Heard by
//   terms screen               ready.tos               StartupState.TOSModelCallback
//   IdleState                  _enableAdsGE            (the advert managers, once they exist)
//   IdleState                  _startSecondAdsGE       (the advert managers, once they exist)
//   IdleState                  _showMainMenuGE         GameSM StartupState.ShowMainCallback (WireGameFlow)
#include "foundation/Events/Wire.h"
#include "scenes/Game/GameParts.h"

namespace Scenes {

using namespace Logic::StateMachine::App;
using Core::Events::Wire;

void WireAppFlow(GameParts& parts) {
    auto* root = parts.scene.CreateObject("AppSM");
    auto* sm = parts.appSM = root->AddComponent<AppStateMachine>();

    sm->_startupState = AddState<StartupState>(parts, root, "StartupState");
    sm->_platformState = AddState<PlatformState>(parts, root, "PlatformState");
    sm->_googlePlaySigninState = AddState<GooglePlaySigninState>(parts, root, "GooglePlaySigninState");
    sm->_iOSSigninState = AddState<iOSSigninState>(parts, root, "iOSSigninState");
    sm->_androidLocalNotificationState =
        AddState<AndroidLocalNotificationState>(parts, root, "AndroidLocalNotificationState");
    sm->_iOSLocalNotificationState = AddState<iOSLocalNotificationState>(parts, root, "iOSLocalNotificationState");
    sm->_idleState = AddState<IdleState>(parts, root, "IdleState");
    sm->_restartState = AddState<RestartState>(parts, root, "RestartState");
    sm->_androidGdprState = AddState<AndroidGDPRState>(parts, root, "AndroidGDPRState");

    sm->_startupState->_mvvmInitializers = parts.Groups({"TOS"});
    Wire(parts.screens.ready.tos).To(sm->_startupState, &StartupState::TOSModelCallback);

    sm->_idleState->_enableAdsGE = parts.enableAdsGE;
    sm->_idleState->_startSecondAdsGE = parts.startSecondAdsGE;
    sm->_idleState->_showMainMenuGE = parts.showMainMenuGE;
}

}  // namespace Scenes
