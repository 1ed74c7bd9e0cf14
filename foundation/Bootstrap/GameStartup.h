// The main scene's start: sets the global time scale when created and, once
// every component of the scene exists, initialises the three flow machines in
// the order application, game, match.
#pragma once
#include "engine/core/Scene.h"
#include "foundation/StateMachine/IMonoStateMachine.h"

namespace Core {

class GameStartup : public Engine::Component {
public:
    static constexpr float kTimeScale = 1.6f;

    StateMachine::Mono::IMonoStateMachine* AppSM = nullptr;
    StateMachine::Mono::IMonoStateMachine* GameSM = nullptr;
    StateMachine::Mono::IMonoStateMachine* GPSM = nullptr;

    void Awake() override;
    void Start() override;
};

}  // namespace Core
