/*
 * Applies the global time scale in Awake and runs Init on the machines in Start, in array order;
 * an unset pointer is logged and skipped, so those after it still initialise.
 */
#include "foundation/Bootstrap/GameStartup.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Core {

void GameStartup::Awake() { Engine::Time::SetTimeScale(kTimeScale); }

void GameStartup::Start() {
    const std::pair<const char*, StateMachine::Mono::IMonoStateMachine*> machines[] = {
        {"AppSM", AppSM}, {"GameSM", GameSM}, {"GPSM", GPSM}};
    for (auto& [name, machine] : machines) {
        if (machine) machine->Init();
        else Engine::Log::Info("GameStartup: {} is not set, skipped", name);
    }
}

}  // namespace Core
