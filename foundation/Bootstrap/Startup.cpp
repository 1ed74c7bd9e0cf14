/*
 * Start launches the coroutine load, which suspends for the wait before asking the current game
 * for the main scene.
 */
#include "foundation/Bootstrap/Startup.h"

#include "engine/core/Game.h"

namespace Core {

void Startup::Start() { load(); }

Engine::Task Startup::load() {
    co_await Engine::Delay(kWaitMs);
    Engine::Game::Current().LoadScene(kMainScene);
}

}  // namespace Core
