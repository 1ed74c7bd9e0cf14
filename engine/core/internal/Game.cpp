#include "engine/core/Game.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
Game* g_game = nullptr;
}

Game::Game(GameConfig config) : _config(std::move(config)) {
    if (g_game) throw std::logic_error("only one Engine::Game may exist at a time");
    if (_config.fps < 1) throw std::invalid_argument("GameConfig::fps must be at least 1, got " + std::to_string(_config.fps));
    Time::Reset();
    Input::Reset();
    _scheduler = std::make_unique<Scheduler>();
    g_game = this;
}

Game::~Game() {
    if (_scene) {
        for (auto* s : _systemOrder) s->OnSceneUnload();
        _scene->DestroyAll();
        _scene.reset();
    }
    _scheduler.reset();
    // The last added goes first: a system may hold on to one added before it
    // (the UI receiver to the window), never to a later one.
    while (!_systemOrder.empty()) {
        FrameSystem* last = _systemOrder.back();
        _systemOrder.pop_back();
        for (auto it = _systems.begin(); it != _systems.end(); ++it)
            if (it->second.get() == last) {
                _systems.erase(it);
                break;
            }
    }
    Time::Reset();
    g_game = nullptr;
}

Game& Game::Current() {
    if (!g_game) throw std::logic_error("no Engine::Game exists");
    return *g_game;
}
bool Game::HasCurrent() { return g_game != nullptr; }

void Game::RegisterScene(const std::string& name, SceneBuilder builder) { _sceneBuilders[name] = std::move(builder); }

void Game::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        std::string known;
        for (auto& [k, v] : _sceneBuilders) known += (known.empty() ? "" : ", ") + k;
        throw std::invalid_argument("unknown scene \"" + name + "\" (registered: " + known + ")");
    }
    _pendingScene = name;
}

void Game::LoadSceneNow(const std::string& name) {
    LoadScene(name);
    _pendingScene.clear();
    DoLoad(name);
}

void Game::DoLoad(const std::string& name) {
    _posted.clear();  // posted by the scene that goes
    _heldFixedSteps = 0;
    if (_scene) {
        for (auto* s : _systemOrder) s->OnSceneUnload();
        _scene->DestroyAll();
        _scene.reset();
    }
    _scene = std::make_unique<Scene>(name);
    _scene->BeginBuild();
    try {
        _sceneBuilders.at(name)(*_scene);
    } catch (...) {
        _scene->EndBuild();
        throw;
    }
    _scene->EndBuild();
    Log::Info("Loaded scene \"{}\" at game time {} ms", name, Time::GameTimeMs());
}

void Game::Quit(int exitCode) {
    _quit = true;
    _exitCode = exitCode;
}

void Game::PollInput() {
    Input::BeginFrame();
    if (_config.backend == RenderBackend::Window) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            InputEvent e;
            // Closing the one window ends the game, like quitting.
            if (ev.type == SDL_QUIT || (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE)) {
                Quit(0);
                continue;
            }
            bool taken = false;
            for (auto* s : _systemOrder)
                if ((taken = s->OnSdlEvent(ev))) break;
            if (taken) continue;
            switch (ev.type) {
                case SDL_KEYDOWN:
                    if (ev.key.repeat) continue;
                    e.type = InputEventType::KeyDown;
                    e.key = ev.key.keysym.sym;
                    break;
                case SDL_KEYUP:
                    e.type = InputEventType::KeyUp;
                    e.key = ev.key.keysym.sym;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                case SDL_MOUSEMOTION: {
                    // Touches also arrive as synthetic mouse events; the finger events carry them.
                    if ((ev.type == SDL_MOUSEMOTION ? ev.motion.which : ev.button.which) == SDL_TOUCH_MOUSEID) continue;
                    if (ev.type != SDL_MOUSEMOTION && ev.button.button != SDL_BUTTON_LEFT) continue;
                    // With a logical size set, SDL already reports reference coordinates.
                    e.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown
                             : ev.type == SDL_MOUSEBUTTONUP ? InputEventType::PointerUp
                                                            : InputEventType::PointerMove;
                    e.x = float(ev.type == SDL_MOUSEMOTION ? ev.motion.x : ev.button.x);
                    e.y = float(ev.type == SDL_MOUSEMOTION ? ev.motion.y : ev.button.y);
                    break;
                }
                // Fingers (the display maps them through its letterbox) and
                // controllers (the pads) are the systems'; the rest is ignored.
                default: continue;
            }
            Input::Deliver(e);
        }
    }
    while (_scriptPos < _config.script.size() && _config.script[_scriptPos].ms <= Time::RealTimeMs())
        Input::Deliver(_config.script[_scriptPos++].event);
    // Events posted by the game itself (a scripted player) come last, in order.
    _posting.swap(_posted);
    for (const auto& e : _posting) Input::Deliver(e);
    _posting.clear();
}

void Game::PostInput(InputEvent event) {
    // Room for a busy frame's events up front: the two queues swap each
    // frame, so both soon keep it and posting in play does not allocate.
    constexpr size_t kRoom = 16;
    if (_posted.capacity() < kRoom) _posted.reserve(kRoom);
    _posted.push_back(std::move(event));
}

void Game::Step() {
    // 1. clocks
    Time::CountFrame();
    int64_t realTicks = 0;
    if (_firstFrame) {
        _firstFrame = false;
        _lastCounter = SDL_GetPerformanceCounter();
    } else if (_config.virtualClock) {
        realTicks = VirtualFrameTicks();
    } else {
        uint64_t now = SDL_GetPerformanceCounter();
        double seconds = double(now - _lastCounter) / double(SDL_GetPerformanceFrequency());
        _lastCounter = now;
        realTicks = static_cast<int64_t>(std::min(seconds, 0.1) * Time::kTicksPerSecond);
    }
    _fixedAccumulator += Time::Advance(realTicks);

    // 2. input
    PollInput();
    if (!_scene) return;
    Scene& scene = *_scene;

    // Over the components that have the hook and were listed when the walk began.
    auto forRunning = [&](Component::Hook which, const char* what, auto hook) {
        const size_t n = scene.WithHook(which).size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = scene.WithHook(which)[i];
            if (!c->IsDestroyed() && c->HasStarted() && c->IsActiveAndEnabled())
                SafeCall(what, c, [&] { hook(c); });
        }
    };

    // 3. fixed steps
    while (_fixedAccumulator >= Time::kFixedStepTicks) {
        _fixedAccumulator -= Time::kFixedStepTicks;
        if (_heldFixedSteps > 0) {
            --_heldFixedSteps;
            continue;
        }
        forRunning(Component::Hook::FixedUpdate, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
        for (auto* s : _systemOrder) s->FixedStep();
    }
    // 4-8.
    scene.RunStarts();
    forRunning(Component::Hook::Update, "Update", [](Component* c) { c->Update(); });
    _scheduler->ResumeFrameWaits();
    forRunning(Component::Hook::LateUpdate, "LateUpdate", [](Component* c) { c->LateUpdate(); });
    for (auto* s : _systemOrder) s->AfterUpdate();

    // 9. render: a headless run renders only what a screenshot needs (Run does that).
    if (_config.backend == RenderBackend::Window) {
        RenderFrame();
        for (auto* s : _systemOrder) s->PresentFrame();
    }
    // 10-11.
    _scheduler->ResumeEndOfFrame();
    scene.FlushDestroys();
    if (!_pendingScene.empty()) {
        std::string name = std::exchange(_pendingScene, {});
        DoLoad(name);
    }
}

// 1/fps s in whole ticks; the remainders are carried, so fps frames always
// make exactly one second (at 144 fps a frame is 4166 or 4167 ticks).
int64_t Game::VirtualFrameTicks() {
    const int64_t fps = _config.fps;
    const int64_t k = _virtualFrame;
    _virtualFrame = (k + 1) % fps;
    return (k + 1) * Time::kTicksPerSecond / fps - k * Time::kTicksPerSecond / fps;
}

void Game::RenderFrame() {
    for (auto* s : _systemOrder) s->DrawFrame(_scene.get());
}

namespace {
// A limit too large for the tick counter (or not a number) is no limit: the
// run goes on until something else ends it, never stops at once.
int64_t SecondsLimitTicks(double seconds) {
    if (!(seconds >= 0)) return -1;
    const double ticks = seconds * static_cast<double>(Time::kTicksPerSecond);
    if (!(ticks < 9.0e18)) return -1;
    return static_cast<int64_t>(ticks);
}
}  // namespace

bool Game::LimitReached() const {
    if (_config.maxFrames >= 0 && Time::FrameCount() >= _config.maxFrames) return true;
    const int64_t maxRealTicks = SecondsLimitTicks(_config.maxSeconds);
    if (maxRealTicks >= 0 && Time::RealTicks() >= maxRealTicks) return true;
    return false;
}

int Game::Run(const std::function<bool()>& stop) {
    // The cap keeps frames on a grid of 1/fps s: a sleep that ends early is
    // made up by the next one, so the rate holds on average; a frame later
    // than a whole period restarts the grid instead of rushing to catch up.
    const bool capped = _config.backend == RenderBackend::Window && !_config.virtualClock;
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t period = frequency / static_cast<uint64_t>(_config.fps);
    uint64_t deadline = SDL_GetPerformanceCounter();
    if (_config.frameStats && !_frameWork) _frameWork = std::make_unique<FrameStats>();
    while (!_quit && !LimitReached() && !(stop && stop())) {
        if (_frameWork) {
            const uint64_t begun = SDL_GetPerformanceCounter();
            Step();
            _frameWork->Record(double(SDL_GetPerformanceCounter() - begun) * 1000.0 / double(frequency));
        } else {
            Step();
        }
        if (!capped) continue;
        deadline += period;
        const uint64_t now = SDL_GetPerformanceCounter();
        if (now < deadline) SDL_Delay(static_cast<uint32_t>((deadline - now) * 1000 / frequency));
        else if (now - deadline > period) deadline = now;
    }
    if (!_quit && _expectQuit && LimitReached()) {
        Log::Fatal("the run's frame or time limit ended it before it was done: {}", _expectQuit());
        _exitCode = 1;
    }
    for (auto* s : _systemOrder) s->RunEnded();
    return Finish();
}

int Game::Finish() {
    for (auto* s : _systemOrder)
        if (!s->Finish(*this) && _exitCode == 0) _exitCode = 1;
    return _exitCode;
}

}  // namespace Engine
