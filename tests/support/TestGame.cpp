/*
 * Runs a game on a virtual clock for tests and sorts log lines into errors and all the rest. The
 * log observer holds a pointer to the recorder, so the recorder's destructor has to remove it.
 */
#include "tests/support/TestGame.h"

#include "engine/core/Time.h"
#include "engine/window/GameDisplay.h"

namespace Testing {

LogRecorder::LogRecorder() {
    Engine::Log::SetObserver([this](Engine::LogLevel level, const std::string& m) {
        (level == Engine::LogLevel::Error ? errors : infos).push_back(m);
    });
}
LogRecorder::~LogRecorder() { Engine::Log::SetObserver({}); }

bool LogRecorder::Contains(const std::string& f) const {
    for (auto* list : {&infos, &errors})
        for (auto& m : *list)
            if (m.find(f) != std::string::npos) return true;
    return false;
}
bool LogRecorder::HasError(const std::string& f) const {
    for (auto& m : errors)
        if (m.find(f) != std::string::npos) return true;
    return false;
}
void LogRecorder::Clear() {
    infos.clear();
    errors.clear();
}

TestGame::TestGame(Engine::RenderBackend backend) {
    Engine::GameConfig config;
    config.virtualClock = true;
    config.backend = backend;
    _game = std::make_unique<Engine::Game>(config);
    Engine::InstallDisplay(*_game);
    _game->RegisterScene("Test", [](Engine::Scene&) {});
    _game->LoadSceneNow("Test");
}

void TestGame::StepGameMs(int64_t ms) {
    int64_t end = Engine::Time::GameTimeMs() + ms;
    // Whole frames only, so it can overshoot: with 16 ms frames, a request for 20 ms runs two and
    // ends at 32.
    do {
        _game->Step();
    } while (Engine::Time::GameTimeMs() < end);
}

}  // namespace Testing
