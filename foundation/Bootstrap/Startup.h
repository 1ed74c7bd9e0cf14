// The loader scene's component: waits 3000 ms of game time, then loads "Game".
#pragma once
#include "engine/core/Scene.h"
#include "engine/core/Task.h"

namespace Core {

class Startup : public Engine::Component {
public:
    static constexpr int kWaitMs = 3000;
    static constexpr const char* kMainScene = "Game";

    void Start() override;

private:
    Engine::Task load();
};

}  // namespace Core
