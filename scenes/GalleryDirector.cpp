/*
 * Plays the gallery as one coroutine: run takes the shots in order and play carries out one step
 * at a time. play learns of a completion by watching the director's counters, which the screen
 * models' handlers raise. Failures pass from play to run through the ok flag, and from run to the
 * exit status through _failed.
 */
#include "scenes/GalleryDirector.h"

#include <filesystem>

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/window/GameDisplay.h"

namespace Scenes {

int GalleryDirector::count(Await await) const {
    switch (await) {
        case Await::Showed: return _showed;
        case Await::Hided: return _hided;
        case Await::ScoreShowed: return _scoreShowed;
        case Await::EffectShowed: return _effectShowed;
        case Await::Nothing: break;
    }
    return 0;
}

Engine::Task GalleryDirector::play(const Shot& shot, const Step& step, bool& ok) {
    // Read before the action, because the callback may come while the action is still running:
    // with the count at 3 and raised to 4 inside the action, 4 > 3 ends the wait. Read afterwards,
    // it would wait for a 5.
    const int before = count(step.await);
    try {
        step.action();
    } catch (const std::exception& e) {
        Engine::Log::Fatal("Gallery: {} of {} failed: {}", step.what, shot.name, e.what());
        ok = false;
        co_return;
    }
    if (step.await == Await::Nothing) co_return;
    const int64_t deadline = Engine::Time::GameTimeMs() + timeoutMs;
    co_await Engine::WaitUntil(
        [this, &step, before, deadline] { return count(step.await) > before || Engine::Time::GameTimeMs() >= deadline; });
    // The count is tested again first, so a completion that arrives together with the deadline
    // still succeeds.
    if (count(step.await) > before) co_return;
    Engine::Log::Fatal("Gallery: {} of {} did not complete within {} ms of game time", step.what, shot.name, timeoutMs);
    ok = false;
}

void GalleryDirector::Start() {
    Engine::Game::Current().ExpectQuit(
        [this] { return fmt::format("the gallery saved {} of {} pictures", _pictures, shots.size()); });
    run();
}

void GalleryDirector::OnDestroy() {
    // Replaces the callback from Start, which captures this and must not be called once the
    // component is gone.
    if (Engine::Game::HasCurrent()) Engine::Game::Current().ExpectQuit({});
}

Engine::Task GalleryDirector::run() {
    // With an error_code the call reports failure instead of throwing; an existing directory is no
    // error.
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        Engine::Log::Fatal("Gallery: cannot create \"{}\": {}", directory, error.message());
        Engine::Game::Current().Quit(1);
        co_return;
    }
    for (const auto& shot : shots) {
        const int64_t deadline = Engine::Time::GameTimeMs() + timeoutMs;
        co_await Engine::WaitUntil([&shot, deadline] { return shot.ready() || Engine::Time::GameTimeMs() >= deadline; });
        if (!shot.ready()) {
            Engine::Log::Fatal("Gallery: the screen model of {} was not announced within {} ms of game time",
                               shot.name, timeoutMs);
            _failed = true;
            continue;
        }
        bool ok = true;
        for (const auto& step : shot.before)
            if (ok) co_await play(shot, step, ok);
        if (ok) {
            auto& game = Engine::Game::Current();
            game.RenderFrame();
            const std::string path = (std::filesystem::path(directory) / (shot.name + ".png")).string();
            if (Engine::GetRenderer(game).SavePng(path)) {
                ++_pictures;
                Engine::Log::Info("Gallery: saved {}", path);
            } else {
                ok = false;
            }
        }
        for (const auto& step : shot.after)
            if (ok) co_await play(shot, step, ok);
        if (!ok) _failed = true;
    }
    Engine::Log::Info("Gallery: {} pictures in \"{}\"", _pictures, directory);
    // The picture count cannot decide the status: a shot whose hide step fails has already been
    // counted.
    Engine::Game::Current().Quit(_failed ? 1 : 0);
}

}  // namespace Scenes
