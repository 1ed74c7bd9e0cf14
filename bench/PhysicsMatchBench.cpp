// A whole match of the assembled game (loader, flows, screens, HUD, the bot;
// headless, no render, on the virtual clock, played by the autoplay player)
// timed per frame, against bare Box2D steps of the same bodies.
//
// A first run records the match's physics (bench/BareWorld.h): a copy of the
// world whenever its bodies, fixtures or joints change (the pair spawned for
// a round) and, before every step, the motor, limit, body type, enabled,
// mass, pose, velocity and gravity changes the game made since the step
// before (a pooled pair is put back and stopped for the next round). The bare
// case replays those into fresh copies, step for step. The engine's world
// has a history by then (earlier pairs came and went), which a copy cannot
// carry: its broad phase is built afresh, so the copy may drift from the
// engine's poses in a round; `on_track` (the share of steps that begin in
// the engine's poses bit for bit) and the contacts per step of both show how
// close the play stays.
//
// The game is deterministic for a seed on the virtual clock, so every timed
// run plays the recorded match; a run with another number of steps is an
// error. The argument is the seed (it draws the arena).
//
// Counters (per run): frames and steps of the match (frames with a physics
// step and bodies in the world), frame_us (a whole game frame), step_us (the
// engine's physics step inside it), create_us (the part of it making queued
// bodies, fixtures and joints: the new pair of a round; the copies the bare
// case steps are made outside its timing), bare_us (a bare step), frame_over_bare
// (the game's cost over its physics: information, no goal) and
// engine_over_bare (the engine's physics over bare Box2D, in real play); the
// _min ratios take the fastest time of each frame and step over the runs,
// which a busy machine's interruptions do not reach.
#include <benchmark/benchmark.h>
// Box2D directly, and the engine's world through engine/physics/internal/PhysicsInternal.h:
// this bench measures the engine against bare Box2D.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench/BareWorld.h"
#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/physics/internal/PhysicsInternal.h"
#include "engine/core/Preferences.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "scenes/GameAutoplay.h"
#include "scenes/Scenes.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ns(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::nano>(b - a).count(); }

struct Recording {
    std::vector<Bench::Stretch> segments;  // one per set of bodies (a round's pair)
    int64_t steps = 0;
    uint64_t contacts = 0;  // summed over the steps, as each step begins
};

// Whether a step counts as match play: there are bodies to simulate.
bool InPlay(const Engine::Physics2D& physics) { return physics.BodyCount() > 0; }

// Runs before the physics step (a system made before Physics2D): makes the
// pending bodies the step would make, then notes what changed since the last
// step; RecorderEnd, after the step, notes where the step left the bodies.
class MatchRecorder : public Engine::FrameSystem {
public:
    Recording recording;

    void FixedStep() override {
        auto* physics = Engine::Game::Current().FindSystem<Engine::Physics2D>();
        if (!physics) return;
        physics->CreatePending();
        _noted = false;
        if (!InPlay(*physics)) {
            _shape.clear();
            return;
        }
        b2World& world = Engine::PhysicsAccess::World(*physics);
        if (Changed(world, *physics)) {
            Describe(world, *physics, _shape);
            recording.segments.emplace_back();
            _stretch.Start(world, *physics, recording.segments.back());
        }
        _stretch.BeforeStep(world);
        _noted = true;
        ++recording.steps;
        recording.contacts += uint64_t(world.GetContactCount());
    }

    // Called right after the physics step (by RecorderEnd).
    void AfterStep() {
        if (_noted) _stretch.AfterStep();
    }

private:
    struct Shape {
        const void* thing;
        Engine::AliveTokenPtr owner;  // the engine component behind it
    };

    static Engine::AliveTokenPtr OwnerOf(b2Body* b) {
        if (auto* rb = reinterpret_cast<const Engine::Component*>(b->GetUserData().pointer)) return rb->Token();
        if (b2Fixture* f = b->GetFixtureList())
            if (auto* c = reinterpret_cast<const Engine::Component*>(f->GetUserData().pointer)) return c->Token();
        return nullptr;
    }

    // Bodies, fixtures and joints in creation order, each with its owner, and
    // the layer matrix: any difference means a new copy of the world.
    static void Describe(b2World& world, const Engine::Physics2D& physics, std::vector<Shape>& out) {
        out.clear();
        for (b2Body* b : Bench::BodiesOf(world)) {
            out.push_back({b, OwnerOf(b)});
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) out.push_back({f, nullptr});
        }
        for (b2RevoluteJoint* j : Bench::JointsOf(world)) {
            auto* h = reinterpret_cast<const Engine::Component*>(j->GetUserData().pointer);
            out.push_back({j, h ? h->Token() : nullptr});
        }
        for (int a = 0; a < Engine::Physics2D::kLayerCount; ++a)
            for (int b = 0; b < Engine::Physics2D::kLayerCount; ++b)
                if (physics.GetIgnoreLayerCollision(a, b))
                    out.push_back({reinterpret_cast<const void*>(uintptr_t(a * Engine::Physics2D::kLayerCount + b + 1)),
                                   nullptr});
    }

    bool Changed(b2World& world, const Engine::Physics2D& physics) {
        if (_shape.empty()) return true;
        for (const Shape& s : _shape)
            if (s.owner && !s.owner->alive) return true;
        Describe(world, physics, _scratch);
        if (_scratch.size() != _shape.size()) return true;
        for (size_t i = 0; i < _shape.size(); ++i)
            if (_scratch[i].thing != _shape[i].thing || _scratch[i].owner != _shape[i].owner) return true;
        return false;
    }

    std::vector<Shape> _shape, _scratch;
    Bench::StretchRecorder _stretch;
    bool _noted = false;  // this step was noted
};

// Runs after the physics step (a system made after Physics2D).
class RecorderEnd : public Engine::FrameSystem {
public:
    MatchRecorder* recorder = nullptr;
    void FixedStep() override { recorder->AfterStep(); }
};

// Two systems around Physics2D: the time of each physics step in play, and
// of the part that makes the bodies, fixtures and joints queued since the
// step before (done here, first thing, as the step itself would).
struct StepTimes {
    Clock::time_point begin, created;
    double ns = 0, createNs = 0;
    int64_t steps = 0;
    std::vector<double> each;  // ns of every step in play, in order
};
class StepStart : public Engine::FrameSystem {
public:
    StepTimes* times = nullptr;
    void FixedStep() override {
        times->begin = Clock::now();
        if (auto* physics = Engine::Game::Current().FindSystem<Engine::Physics2D>()) physics->CreatePending();
        times->created = Clock::now();
    }
};
class StepEnd : public Engine::FrameSystem {
public:
    StepTimes* times = nullptr;
    void FixedStep() override {
        const auto end = Clock::now();
        auto* physics = Engine::Game::Current().FindSystem<Engine::Physics2D>();
        if (!physics || !InPlay(*physics)) return;
        times->ns += Ns(times->begin, end);
        times->each.push_back(Ns(times->begin, end));
        times->createNs += Ns(times->begin, times->created);
        ++times->steps;
    }
};

struct MatchRun {
    int code = 0;
    int64_t frames = 0, allFrames = 0;
    double frameNs = 0;  // the match frames, summed
    std::vector<double> frameEach;  // ns of every match frame, in order
    StepTimes physics;
};

// One whole game, from the loader to the autoplay player's quit after one
// match against the bot, on a fresh data folder. With `out` the recorder is
// put in front of the physics system and its recording lands there, else
// the step timers go around it.
MatchRun PlayMatch(uint32_t seed, Recording* out) {
    const bool recorder = out != nullptr;
    const auto dir = std::filesystem::temp_directory_path() / ("gf-physmatch-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    Engine::Preferences::Open((dir / "prefs.sqlite").string());

    Scenes::GameOptions options;
    options.seed = seed;
    Scenes::GameAutoplay::Settings play;
    play.seed = seed;
    play.matches = 1;
    options.autoplay = play;
    Engine::GameConfig config;
    config.virtualClock = true;
    config.backend = Engine::RenderBackend::None;

    MatchRun run;
    {
        Engine::Game game(config);
        Engine::InstallDisplay(game);
        if (recorder) game.GetOrAddSystem<MatchRecorder>();
        else game.GetOrAddSystem<StepStart>().times = &run.physics;
        Engine::Physics2D::Get();
        if (recorder) game.GetOrAddSystem<RecorderEnd>().recorder = game.FindSystem<MatchRecorder>();
        else game.GetOrAddSystem<StepEnd>().times = &run.physics;
        Engine::UIInput::Get();
        Scenes::RegisterScenes(game, options);
        game.LoadSceneNow("Startup");
        constexpr int64_t kFrameLimit = 60 * 60 * 30;  // 30 minutes of play: stuck
        while (!game.QuitRequested() && run.allFrames < kFrameLimit) {
            const int64_t stepsBefore = recorder ? game.FindSystem<MatchRecorder>()->recording.steps : run.physics.steps;
            const auto t0 = Clock::now();
            game.Step();
            const auto t1 = Clock::now();
            ++run.allFrames;
            const int64_t stepsAfter = recorder ? game.FindSystem<MatchRecorder>()->recording.steps : run.physics.steps;
            if (stepsAfter == stepsBefore) continue;
            ++run.frames;
            run.frameNs += Ns(t0, t1);
            run.frameEach.push_back(Ns(t0, t1));
        }
        run.code = game.QuitRequested() ? game.Finish() : 1;
        if (recorder) {
            *out = std::move(game.FindSystem<MatchRecorder>()->recording);
            run.physics.steps = out->steps;
        }
    }
    Engine::Preferences::Close();
    std::filesystem::remove_all(dir);
    return run;
}

// The recorded match on bare worlds: a fresh copy per segment (not timed),
// then its changes and steps, each timed into `each`.
double ReplayBare(const Recording& rec, std::vector<double>& each) {
    double ns = 0;
    each.clear();
    for (const Bench::Stretch& segment : rec.segments) {
        Bench::StretchPlayer player(segment);
        while (!player.Done()) {
            const auto t0 = Clock::now();
            player.Step();
            each.push_back(Ns(t0, Clock::now()));
            ns += each.back();
        }
    }
    return ns;
}

// Every run plays the same frames and steps: the fastest time of each over
// the runs, summed, is what a busy machine's interruptions do not reach.
void KeepFastest(std::vector<double>& fastest, const std::vector<double>& times) {
    if (fastest.empty()) fastest = times;
    for (size_t i = 0; i < fastest.size() && i < times.size(); ++i) fastest[i] = std::min(fastest[i], times[i]);
}
double Sum(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return sum;
}

// How closely the copy follows the match: the steps that begin in the
// engine's poses bit for bit, and the contacts per step.
struct Fidelity {
    int64_t onTrack = 0;
    uint64_t contacts = 0;
};
Fidelity Follow(const Recording& rec) {
    Fidelity f;
    for (const Bench::Stretch& segment : rec.segments) {
        Bench::StretchPlayer player(segment);
        while (!player.Done()) {
            f.onTrack += player.OnTrack() ? 1 : 0;
            f.contacts += uint64_t(player.Bare().World().GetContactCount());
            player.Step();
        }
    }
    return f;
}

void BM_WholeMatchOverBare(benchmark::State& state) {
    const auto seed = uint32_t(state.range(0));
    Recording rec;
    if (PlayMatch(seed, &rec).code != 0 || rec.steps == 0) {
        state.SkipWithError("the recording run did not finish its match");
        return;
    }
    double frameNs = 0, stepNs = 0, createNs = 0, bareNs = 0;
    int64_t frames = 0, steps = 0;
    std::vector<double> bareEach, frameFastest, stepFastest, bareFastest;
    for (auto _ : state) {
        const MatchRun game = PlayMatch(seed, nullptr);
        if (game.code != 0 || game.physics.steps != rec.steps) {
            state.SkipWithError("a timed run played another match than the recorded one");
            return;
        }
        bareNs += ReplayBare(rec, bareEach);
        KeepFastest(frameFastest, game.frameEach);
        KeepFastest(stepFastest, game.physics.each);
        KeepFastest(bareFastest, bareEach);
        state.SetIterationTime(game.frameNs * 1e-9);
        frameNs += game.frameNs;
        stepNs += game.physics.ns;
        createNs += game.physics.createNs;
        frames += game.frames;
        steps += game.physics.steps;
    }
    const Fidelity fidelity = Follow(rec);
    size_t bodies = 0;
    for (const Bench::Stretch& segment : rec.segments) bodies = std::max(bodies, segment.start.bodies.size());
    const double runs = double(state.iterations());
    const double frameUs = frameNs / double(frames) / 1000, stepUs = stepNs / double(steps) / 1000;
    const double bareUs = bareNs / double(steps) / 1000;
    state.counters["frames"] = double(frames) / runs;
    state.counters["steps"] = double(steps) / runs;
    state.counters["segments"] = double(rec.segments.size());
    state.counters["bodies"] = double(bodies);
    state.counters["frame_us"] = frameUs;
    state.counters["step_us"] = stepUs;
    state.counters["create_us"] = createNs / double(steps) / 1000;
    state.counters["bare_us"] = bareUs;
    state.counters["frame_over_bare"] = frameUs / bareUs;
    state.counters["engine_over_bare"] = stepUs / bareUs;
    const double fastestBareUs = Sum(bareFastest) / double(rec.steps) / 1000;
    state.counters["frame_over_bare_min"] = Sum(frameFastest) / double(frameFastest.size()) / 1000 / fastestBareUs;
    state.counters["engine_over_bare_min"] = Sum(stepFastest) / Sum(bareFastest);
    state.counters["contacts"] = double(rec.contacts) / double(rec.steps);
    state.counters["bare_contacts"] = double(fidelity.contacts) / double(rec.steps);
    state.counters["on_track"] = double(fidelity.onTrack) / double(rec.steps);
}

BENCHMARK(BM_WholeMatchOverBare)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
