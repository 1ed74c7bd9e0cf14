// "AppSM": terms of service, platform onboarding, then idle. Only StartupState
// switches a group (the terms screen) and waits for a model.
#include "flow/App/WireAppFlow.h"

#include "foundation/Events/Wire.h"

namespace Logic::StateMachine::App {

using Core::Events::Wire;

AppStateMachine* WireAppFlow(Engine::Scene& scene, const AppFlowPorts& ports) {
    auto* root = scene.CreateObject("AppSM");
    auto* sm = root->AddComponent<AppStateMachine>();
    const ::StateMachine::Mono::FlowStates add(root, ports.uiIsClickable, ports.uiIsNotClickable);

    auto* startup = add(sm->_startupState, "StartupState");
    // States whose pointer is not kept here need nothing beyond what add gives them: their place
    // in the machine, a name and the two input channels.
    add(sm->_platformState, "PlatformState");
    add(sm->_googlePlaySigninState, "GooglePlaySigninState");
    add(sm->_iOSSigninState, "iOSSigninState");
    auto* notifications = add(sm->_androidLocalNotificationState, "AndroidLocalNotificationState");
    add(sm->_iOSLocalNotificationState, "iOSLocalNotificationState");
    auto* idle = add(sm->_idleState, "IdleState");
    add(sm->_restartState, "RestartState");
    auto* gdpr = add(sm->_androidGdprState, "AndroidGDPRState");

    startup->_mvvmInitializers = ports.tosGroups;
    // Goes together with the groups above: switching them on makes the terms screen announce its
    // model, and this binding stores it for StartupState::enter to subscribe to.
    Wire(ports.tosReady).To(startup, &StartupState::TOSModelCallback);

    // Plain copies, so an unset channel here shows up only when IdleState raises it, whereas an
    // unset tosReady already fails in Wire.
    idle->_enableAdsGE = ports.enableAdsGE;
    idle->_startSecondAdsGE = ports.startSecondAdsGE;
    idle->_showMainMenuGE = ports.showMainMenuGE;

    // Each service is tested on its own, since copying an empty pointer would wipe the state's
    // default. A test can replace consent alone and keep the other two.
    if (ports.notifications) notifications->_notificationService = ports.notifications;
    if (ports.operatingSystem) notifications->_operatingSystem = ports.operatingSystem;
    if (ports.consent) gdpr->_consentService = ports.consent;
    return sm;
}

}  // namespace Logic::StateMachine::App
