// Test helpers: a headless game on the virtual clock with a scene to build
// in, and a recorder of log lines.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Game.h"
#include "engine/core/Log.h"

namespace Testing {

// Records every log line while alive.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    std::vector<std::string> infos, errors;
    bool Contains(const std::string& fragment) const;  // in either level
    bool HasError(const std::string& fragment) const;
    void Clear();
};

// A Game with the virtual clock and an empty scene "Test" loaded.
class TestGame {
public:
    explicit TestGame(Engine::RenderBackend backend = Engine::RenderBackend::None);
    Engine::Game& game() { return *_game; }
    Engine::Scene& scene() { return *_game->ActiveScene(); }
    void Step(int frames = 1) { _game->StepFrames(frames); }
    // Steps until `ms` of game time have passed (at least one frame).
    void StepGameMs(int64_t ms);

private:
    std::unique_ptr<Engine::Game> _game;
};

}  // namespace Testing
