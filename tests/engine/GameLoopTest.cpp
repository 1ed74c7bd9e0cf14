// The frame loop: the order of one frame, fixed steps of 0.02 s of game
// time under a time scale, scene loads by name, and the systems' hooks.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Game.h"
#include "engine/core/Input.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/window/GameDisplay.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

using Engine::Time;
using Journal = std::vector<std::string>;

namespace {

// Null means nothing is recorded. Tests point it at a local journal just for the frame they
// examine and reset it afterwards, since later hooks would otherwise write through a dangling
// pointer.
Journal* g_journal = nullptr;

class Stepper : public Engine::Component {
public:
    int fixedSteps = 0;
    void FixedUpdate() override {
        // Counted even without a journal, so a long run can check the total alone.
        ++fixedSteps;
        if (g_journal) g_journal->push_back("FixedUpdate");
    }
    void Update() override {
        if (g_journal) g_journal->push_back("Update");
    }
    void LateUpdate() override {
        if (g_journal) g_journal->push_back("LateUpdate");
    }
};

// Logs the system hooks into the same journal as the component hooks, which makes their
// interleaving visible.
struct Recorder : Engine::FrameSystem {
    void FixedStep() override {
        if (g_journal) g_journal->push_back("FixedStep");
    }
    void AfterUpdate() override {
        if (g_journal) g_journal->push_back("AfterUpdate");
    }
    void OnSceneUnload() override {
        if (g_journal) g_journal->push_back("OnSceneUnload");
    }
};

}  // namespace

TEST(GameLoop, OneFrameRunsItsPhasesInOrder) {
    Journal j;
    Testing::TestGame t;
    t.game().GetOrAddSystem<Recorder>();
    t.scene().CreateObject("S")->AddComponent<Stepper>();
    t.Step(2);  // started; 10 ms in the fixed-step accumulator
    g_journal = &j;
    // The journal is a parameter, not a capture: the closure is a temporary that dies after this
    // statement while the coroutine is still suspended, and a capture would die with it. The
    // referenced journal outlives the frame stepped below.
    [](Journal& j) -> Engine::Task {
        co_await Engine::Frames(1);
        j.push_back("task");
        co_await Engine::EndOfFrame();
        j.push_back("EndOfFrame");
    }(j);
    t.Step();  // 20 ms: exactly one fixed step
    g_journal = nullptr;
    // Component hooks precede the matching system hooks, and the waiting task resumes between
    // Update and LateUpdate.
    EXPECT_EQ(j, (Journal{"FixedUpdate", "FixedStep", "Update", "task", "LateUpdate", "AfterUpdate", "EndOfFrame"}));
}

TEST(GameLoop, FixedStepsAre20MsOfGameTimeUnderTheTimeScale) {
    Testing::TestGame t;
    auto* s = t.scene().CreateObject("S")->AddComponent<Stepper>();
    Time::SetTimeScale(1.6f);
    t.Step(61);  // one real second after the first frame
    EXPECT_EQ(Time::RealTimeMs(), 1000);
    EXPECT_EQ(Time::GameTimeMs(), 1600);
    // 1000 ms of real time at scale 1.6 is 1600 ms of game time, and 1600 / 20 gives 80 steps;
    // unscaled time would give 50.
    EXPECT_EQ(s->fixedSteps, 80);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.6f / 60);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
}

TEST(GameLoop, LoadSceneReplacesTheSceneAtTheEndOfTheFrame) {
    Journal j;
    Testing::TestGame t;
    Testing::LogRecorder log;
    t.game().GetOrAddSystem<Recorder>();
    int builtB = 0;
    t.game().RegisterScene("B", [&](Engine::Scene& scene) {
        ++builtB;
        scene.CreateObject("InB");
    });
    auto* p = t.scene().CreateObject("Old")->AddComponent<Testing::Probe>();
    // The raw pointer dangles once the old scene is destroyed, whereas the Ref then compares equal
    // to null, as checked below.
    Engine::Ref<Testing::Probe> old = p;
    p->journal = &j;
    // Requested in the middle of Update, so the old object's LateUpdate still has to run before
    // the swap.
    p->onUpdate = [&] { t.game().LoadScene("B"); };
    // The probe and the systems write to the same journal, which shows that OnSceneUnload comes
    // before the old objects are disabled and destroyed.
    g_journal = &j;
    t.Step();
    g_journal = nullptr;
    // The old scene finished its frame, then went; the systems heard of it.
    EXPECT_EQ(j, (Journal{"Old.Start", "Old.Update", "Old.LateUpdate", "AfterUpdate", "OnSceneUnload", "Old.OnDisable",
                          "Old.OnDestroy"}));
    EXPECT_TRUE(old == nullptr);
    EXPECT_EQ(t.game().ActiveScene()->Name(), "B");
    EXPECT_NE(t.game().ActiveScene()->Find("InB"), nullptr);
    EXPECT_EQ(builtB, 1);
    // Game time is still 0 because the first frame adds no time.
    EXPECT_TRUE(log.Contains("Loaded scene \"B\" at game time 0 ms"));
}

TEST(GameLoop, AnUnknownSceneNameIsAnErrorListingTheKnownOnes) {
    Testing::TestGame t;
    try {
        // No frame is stepped here, so the error must come from the call itself, not from the
        // deferred swap.
        t.game().LoadScene("Gmae");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "unknown scene \"Gmae\" (registered: Test)");
    }
    // The failed request leaves the active scene in place.
    EXPECT_EQ(t.game().ActiveScene()->Name(), "Test");
}

namespace {

// A system that journals what the loop hands it; `takes` says which SDL user
// events (by code) it keeps from the systems after it and from input.
struct Hooked : Engine::FrameSystem {
    std::string name;
    Journal* journal = nullptr;
    std::vector<int> takes;
    bool finishes = true;
    Hooked(std::string n, Journal& j) : name(std::move(n)), journal(&j) {}
    ~Hooked() override { journal->push_back(name + " gone"); }
    bool OnSdlEvent(const SDL_Event& ev) override {
        if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_q) return std::find(takes.begin(), takes.end(), -1) != takes.end();
        if (ev.type != SDL_USEREVENT) return false;
        journal->push_back(name + " event " + std::to_string(ev.user.code));
        return std::find(takes.begin(), takes.end(), ev.user.code) != takes.end();
    }
    void DrawFrame(Engine::Scene*) override { journal->push_back(name + " draw"); }
    void PresentFrame() override { journal->push_back(name + " present"); }
    void RunEnded() override { journal->push_back(name + " run ended"); }
    bool Finish(Engine::Game&) override {
        journal->push_back(name + " finish");
        return finishes;
    }
};
struct First : Hooked {
    using Hooked::Hooked;
};
struct Second : Hooked {
    using Hooked::Hooked;
};

void PushUserEvent(int code) {
    SDL_Event ev{};
    ev.type = SDL_USEREVENT;
    ev.user.code = code;
    SDL_PushEvent(&ev);
}

}  // namespace

// The systems plug into the loop in the order they were added: an SDL event a
// system takes reaches no later system and no input; a window game's render
// phase draws, then presents; Run ends, then Finish, where one failure makes
// the exit code 1; the game lets its systems go last added first.
TEST(GameLoop, SystemsHookIntoTheLoopInAddingOrder) {
    Journal j;
    {
        Engine::GameConfig config;
        config.backend = Engine::RenderBackend::Window;
        config.virtualClock = true;
        config.maxFrames = 2;
        Engine::Game game(config);
        Engine::InstallDisplay(game);  // the window comes first, as in the game
        auto& first = game.AddSystem(std::make_unique<First>("first", j));
        first.takes = {1, -1};
        game.AddSystem(std::make_unique<Second>("second", j)).finishes = false;
        EXPECT_THROW(game.AddSystem(std::make_unique<First>("again", j)), std::logic_error);
        j.clear();  // "again" went at once
        game.RegisterScene("S", [](Engine::Scene&) {});
        game.LoadSceneNow("S");

        PushUserEvent(1);
        PushUserEvent(2);
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_q;
        SDL_PushEvent(&key);
        game.Step();
        EXPECT_FALSE(Engine::Input::GetKeyDown(SDLK_q)) << "a key a system took is no input";
        EXPECT_EQ(j, (Journal{"first event 1", "first event 2", "second event 2", "first draw", "second draw",
                              "first present", "second present"}));

        j.clear();
        EXPECT_EQ(game.Run(), 1) << "a system whose end failed";
        EXPECT_EQ(j, (Journal{"first draw", "second draw", "first present", "second present", "first run ended",
                              "second run ended", "first finish", "second finish"}));
        j.clear();
    }
    EXPECT_EQ(j, (Journal{"second gone", "first gone"}));
}

TEST(GameLoop, AGameWithoutADisplayNamesWhatAddsIt) {
    Engine::Game game;
    try {
        Engine::GetRenderer(game);
        ADD_FAILURE() << "no display, yet a renderer";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("InstallDisplay"), std::string::npos) << e.what();
    }
}
