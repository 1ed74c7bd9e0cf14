// The frame loop, the scene manager and the clocks. One Game exists at a time.
//
// Per frame:
//   1. clocks advance (virtual: 1/fps s of real time, 1/60 s by default;
//      real: measured; game time = real time x time scale; the first frame
//      adds nothing)
//   2. input events (SDL, then due input-script lines); each SDL event is
//      offered to the systems first (the window takes focus, minimise and
//      F11, the display the fingers, the pads their controllers)
//   3. fixed steps of 0.02 s game time while the accumulator allows:
//      FixedUpdate, then each system's FixedStep (physics, contacts); a step
//      that falls in a hold (HoldFixedSteps) passes its game time and runs
//      nothing
//   4. Start of components new since the last frame
//   5. Update
//   6. task resumptions (until / delay / frames / worker waits)
//   7. LateUpdate
//   8. systems' AfterUpdate (animation)
//   9. render: a window game's systems draw and show the frame (the display
//      draws world orders below kUiRenderOrder, then the UI)
//  10. end-of-frame continuations
//  11. pending destroys, then a requested scene load
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/FrameStats.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"

union SDL_Event;

namespace Engine {

// How frames are shown: in a window, drawn offscreen (screenshots, tests) or not at all.
enum class RenderBackend { Window, Offscreen, None };

struct GameConfig {
    bool virtualClock = false;  // headless runs: every frame is 1/fps s of real time
    RenderBackend backend = RenderBackend::None;
    int64_t maxFrames = -1;     // stop after this many frames (-1: no limit)
    double maxSeconds = -1;     // stop after this much real time (-1: no limit)
    std::string screenshotPath; // written after the last frame
    std::string windowScreenshotPath;  // the whole window after the last frame, bars included
    std::vector<ScriptedInput> script;
    std::string title = "Grapple Fiesta";
    int windowWidth = 1280, windowHeight = 720;
    bool windowSizeGiven = false;  // this size wins over a remembered one
    bool fullscreen = false;       // start in desktop fullscreen
    bool rememberWindow = false;   // restore and keep the window's geometry in the preferences store
    // Frames a second: the real clock's cap (vsync stays on only where the
    // display matches it) and the virtual clock's frame length. Game speed
    // does not depend on it: game time follows the clock, in fixed steps of 0.02 s.
    int fps = 60;
    bool frameStats = false;  // Run times the work of each frame (FrameWork())
};

class Game;
class Scene;

// A per-game service the frame loop drives (physics, animation, the display,
// the window, the pads, ...). The loop calls every system's hook in the order
// the systems were added; a system overrides the hooks it needs.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void FixedStep() {}
    virtual void AfterUpdate() {}
    virtual void OnSceneUnload() {}
    // A window game's SDL event, before the loop reads keys and pointers from
    // it; true when this system took it (no later system and no input sees it).
    virtual bool OnSdlEvent(const SDL_Event&) { return false; }
    // Draws the scene as it is now (RenderFrame); `scene` may be null.
    virtual void DrawFrame(Scene*) {}
    // Shows the frame just drawn (a window game's render phase).
    virtual void PresentFrame() {}
    // Run's frames are over (before Finish).
    virtual void RunEnded() {}
    // Writes what the config asks for at the end (screenshots); false when
    // that failed, which makes the exit code 1.
    virtual bool Finish(Game&) { return true; }
};

class Game {
public:
    static constexpr int kUiRenderOrder = 1000;

    explicit Game(GameConfig config = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    static Game& Current();
    static bool HasCurrent();

    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return _sceneBuilders.count(name) > 0; }
    // Replaces the current scene at the end of this frame. Safe to call from
    // any hook, task or state action: the old scene finishes its frame first.
    // Restarting the game is LoadScene of the loader scene ("Startup"): the
    // time scale is process-wide and survives scene loads, so the loader's
    // game-time wait runs at the scale in force (3000 ms at 1.6 = 1875 ms real).
    void LoadScene(const std::string& name);
    // Replaces the current scene now (before the first frame, or in tests).
    void LoadSceneNow(const std::string& name);
    Scene* ActiveScene() const { return _scene.get(); }

    // Runs one frame.
    void Step();
    void StepFrames(int64_t n) {
        for (int64_t i = 0; i < n; ++i) Step();
    }
    // Runs frames until Quit, a limit of the config or `stop` says so, then
    // Finish(); returns the exit code.
    int Run(const std::function<bool()>& stop = {});
    // Writes the screenshot the config asks for; returns the exit code.
    int Finish();
    void Quit(int exitCode = 0);
    bool QuitRequested() const { return _quit; }
    // The run has a task that ends it with Quit (matches to play, pictures to
    // save). If the config's frame or time limit stops the run first, Run
    // reports it as an error with `progress()` ("2 of 37 pictures saved") and
    // the exit code is 1: a run cut short is not a success. An empty function
    // removes the expectation.
    void ExpectQuit(std::function<std::string()> progress) { _expectQuit = std::move(progress); }
    // True once Run would stop: Quit was called or a limit of the config is reached.
    bool Done() const { return _quit || LimitReached(); }

    template <class T>
    T& GetOrAddSystem() {
        auto key = std::type_index(typeid(T));
        auto it = _systems.find(key);
        if (it == _systems.end()) {
            auto sys = std::make_unique<T>();
            T* raw = sys.get();
            _systems.emplace(key, std::move(sys));
            _systemOrder.push_back(raw);
            return *raw;
        }
        return static_cast<T&>(*it->second);
    }
    // Adds a system built elsewhere (one of a type); hooks run in adding order.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        auto key = std::type_index(typeid(T));
        if (_systems.count(key)) throw std::logic_error(std::string("this game already has a ") + typeid(T).name());
        T* raw = system.get();
        _systems.emplace(key, std::move(system));
        _systemOrder.push_back(raw);
        return *raw;
    }
    template <class T>
    T* FindSystem() const {
        auto it = _systems.find(std::type_index(typeid(T)));
        return it == _systems.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Queues an input event for the next frame's input phase, after the
    // window's and the input script's: a scripted player (autoplay) plays
    // through the same path as a person.
    void PostInput(InputEvent event);

    // Holds the fixed phase for the next `steps` fixed steps (a hit-stop):
    // their game time passes (so delays, tasks and the frame go on as
    // usual) but no FixedUpdate or physics step runs. Counted in steps, so a
    // seeded run holds at the same moments whatever the frame rate. A longer
    // hold replaces a shorter one; a scene load ends it.
    void HoldFixedSteps(int steps) { _heldFixedSteps = std::max(_heldFixedSteps, steps); }
    int HeldFixedSteps() const { return _heldFixedSteps; }

    Scheduler& GetScheduler() { return *_scheduler; }
    const GameConfig& Config() const { return _config; }
    // The time Run's frames took to work (their Step), with config.frameStats; else null.
    const FrameStats* FrameWork() const { return _frameWork.get(); }
    // Draws the current state of the scene (without stepping): each system's DrawFrame.
    void RenderFrame();

private:
    void PollInput();
    void DoLoad(const std::string& name);
    bool LimitReached() const;
    int64_t VirtualFrameTicks();

    GameConfig _config;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<Scene> _scene;
    std::map<std::string, SceneBuilder> _sceneBuilders;
    std::map<std::type_index, std::unique_ptr<FrameSystem>> _systems;
    std::vector<FrameSystem*> _systemOrder;
    std::string _pendingScene;
    std::function<std::string()> _expectQuit;
    size_t _scriptPos = 0;
    std::vector<InputEvent> _posted, _posting;
    std::unique_ptr<FrameStats> _frameWork;
    int64_t _fixedAccumulator = 0;
    int _heldFixedSteps = 0;
    uint64_t _lastCounter = 0;
    int64_t _virtualFrame = 0;  // frame of the current virtual second, 0..fps-1
    bool _firstFrame = true;
    bool _quit = false;
    int _exitCode = 0;
};

}  // namespace Engine
