// One physics frame of a released wrestler pair in an arena: through the
// engine (Physics2D::Simulate: pending creations, b2World::Step, transforms
// written back, contacts delivered to the limbs) against a bare Box2D world
// holding copies of the same bodies, fixtures and joints.
//
// The arena index is the benchmark's argument. Both worlds start from the same state and are rebuilt every kStepsPerRun
// steps (outside the timing), so both measure the same stretch of play: the
// pair falling, landing and settling on the floor.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <map>
#include <memory>

#include "engine/Assets.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "foundation/Bootstrap/GameStartup.h"
#include "foundation/Events/GameEvent.h"
#include "scenes/ArenaLayers.h"
#include "scenes/AssetPaths.h"
#include "scenes/WrestlerLayers.h"
#include "wrestlers/MVVM/ViewModel/CharsViewModel.h"

namespace {

constexpr int kStepsPerRun = 250;  // 5 s of game time

// A game with one arena and a one-player pair, released and a few frames on.
struct EngineScene {
    std::unique_ptr<Engine::Game> game;
    Engine::Physics2D* physics = nullptr;

    explicit EngineScene(int arenaIndex) {
        Engine::Log::SetLevel(Engine::LogLevel::Error);
        Engine::GameConfig config;
        config.virtualClock = true;
        game = std::make_unique<Engine::Game>(config);
        game->RegisterScene("Bench", [arenaIndex](Engine::Scene& scene) {
            Engine::Time::SetTimeScale(Core::GameStartup::kTimeScale);
            const Map::ArenaCatalog& catalog = Scenes::ArenaLayers::Catalog();
            Scenes::WrestlerLayers::Build(scene);  // registers the pair templates
            auto& db = Engine::AssetDatabase::Instance();
            const auto& arena = catalog.arenas[size_t(arenaIndex)];
            db.Instantiate(arena.address, scene, arena.position);
            db.Instantiate(Chars::MVVM::ViewModel::CharsViewModel::kOnePlayerCharsAddress, scene, arena.charsPosition);
        });
        game->LoadSceneNow("Bench");
        game->StepFrames(5);  // the pair's limbs start and its models join
        Engine::AssetDatabase::Instance().Get<Core::Events::GameEvent>(Scenes::AssetPaths::kReleaseCharsGE)->Raise("bench");
        physics = &Engine::Physics2D::Get();
        physics->CreatePending();
    }
};

// A plain b2World with copies of every body, fixture and joint of `from`.
std::unique_ptr<b2World> CopyWorld(b2World& from) {
    auto world = std::make_unique<b2World>(from.GetGravity());
    std::map<const b2Body*, b2Body*> copies;
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.gravityScale = b->GetGravityScale();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.awake = b->IsAwake();
        def.enabled = b->IsEnabled();
        b2Body* copy = world->CreateBody(&def);
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
        b2MassData md;
        b->GetMassData(&md);
        if (def.type == b2_dynamicBody) copy->SetMassData(&md);
        copies[b] = copy;
    }
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
        auto* r = static_cast<b2RevoluteJoint*>(j);
        b2RevoluteJointDef def;
        def.bodyA = copies.at(r->GetBodyA());
        def.bodyB = copies.at(r->GetBodyB());
        def.localAnchorA = r->GetLocalAnchorA();
        def.localAnchorB = r->GetLocalAnchorB();
        def.referenceAngle = r->GetReferenceAngle();
        def.enableLimit = r->IsLimitEnabled();
        def.lowerAngle = r->GetLowerLimit();
        def.upperAngle = r->GetUpperLimit();
        def.enableMotor = r->IsMotorEnabled();
        def.motorSpeed = r->GetMotorSpeed();
        def.maxMotorTorque = r->GetMaxMotorTorque();
        def.collideConnected = r->GetCollideConnected();
        world->CreateJoint(&def);
    }
    return world;
}

struct Pair {
    int arena = 0;
    std::unique_ptr<EngineScene> engine;
    std::unique_ptr<b2World> bare;
    int steps = 0;
    void Rebuild() {
        engine.reset();  // one game at a time
        engine = std::make_unique<EngineScene>(arena);
        bare = CopyWorld(engine->physics->World());
        steps = 0;
    }
    void EngineStep() { engine->physics->Simulate(Engine::Physics2D::kFixedStep); }
    void BareStep() {
        bare->Step(Engine::Physics2D::kFixedStep, engine->physics->velocityIterations,
                   engine->physics->positionIterations);
    }
};

template <bool kEngine>
void BM_PhysicsFrame(benchmark::State& state) {
    Pair pair;
    pair.arena = int(state.range(0));
    pair.Rebuild();
    for (auto _ : state) {
        if (pair.steps == kStepsPerRun) {
            state.PauseTiming();
            pair.Rebuild();
            state.ResumeTiming();
        }
        if (kEngine) pair.EngineStep();
        else pair.BareStep();
        ++pair.steps;
    }
    state.counters["bodies"] = double(pair.bare->GetBodyCount());
}

// Both in one loop, same steps, and the ratio of their times.
void BM_EngineOverBare(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Pair pair;
    pair.arena = int(state.range(0));
    pair.Rebuild();
    double engineNs = 0, bareNs = 0;
    for (auto _ : state) {
        if (pair.steps == kStepsPerRun) {
            state.PauseTiming();
            pair.Rebuild();
            state.ResumeTiming();
        }
        auto t0 = Clock::now();
        pair.EngineStep();
        auto t1 = Clock::now();
        pair.BareStep();
        auto t2 = Clock::now();
        engineNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        ++pair.steps;
    }
    state.counters["engine_ns"] = benchmark::Counter(engineNs, benchmark::Counter::kAvgIterations);
    state.counters["bare_ns"] = benchmark::Counter(bareNs, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = bareNs > 0 ? engineNs / bareNs : 0;
}

// Arenas: a flat box floor, an edge-chain floor (Dunes) and the last one.
BENCHMARK(BM_PhysicsFrame<true>)->Name("PhysicsFrame/Engine")->Arg(0)->Arg(15)->Arg(23)->MinTime(1.0);
BENCHMARK(BM_PhysicsFrame<false>)->Name("PhysicsFrame/BareBox2D")->Arg(0)->Arg(15)->Arg(23)->MinTime(1.0);
BENCHMARK(BM_EngineOverBare)->Arg(0)->Arg(15)->Arg(23)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
