// The application machine's wiring and its ports: what its states hear and
// raise beyond their own object. The scene fills the ports from the game's
// parts, a test from channels of its own. A channel left unset is an
// error when the wiring binds it or a state raises it.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "flow/App/AppStateMachine.h"
#include "foundation/Activation/MVVMInitializer.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"
#include "platform/Consent/ConsentService.h"
#include "platform/Notifications/NotificationService.h"
#include "platform/OS/OperatingSystem.h"

namespace Logic::StateMachine::App {

struct AppFlowPorts {
    using Channel = std::shared_ptr<Core::Events::GameEvent>;

    // The terms screen announces its model here (StartupState hears it) when
    // its group, switched on by StartupState, comes on.
    std::shared_ptr<ScriptableObjects::Events::GenericTOSMetaModelT0GameEvent> tosReady;
    std::vector<Core::MVVMInitializer*> tosGroups;

    // Raised by the states, heard by the UI input switch.
    Channel uiIsClickable, uiIsNotClickable;
    // Raised by IdleState: adverts on, the second advert network, and the
    // main menu (heard by the game machine's StartupState).
    Channel enableAdsGE, startSecondAdsGE, showMainMenuGE;

    // The onboarding's platform services; unset keeps each state's desktop stand-in.
    std::shared_ptr<Platform::INotificationService> notifications;
    std::shared_ptr<Platform::IOperatingSystem> operatingSystem;
    std::shared_ptr<Platform::IConsentService> consent;
};

// Builds "AppSM" with its nine states on a new root object of `scene`.
AppStateMachine* WireAppFlow(Engine::Scene& scene, const AppFlowPorts& ports);

}  // namespace Logic::StateMachine::App
