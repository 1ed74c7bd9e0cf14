// The scene model: hook order, deferred activation, active flags, Start,
// destroy at the end of the frame and handles that then read as gone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

using Engine::Ref;
using Engine::SceneObject;
using Testing::Probe;
using Journal = std::vector<std::string>;

namespace {

// Builds an object with a Probe inside a build, so the probe is wired up
// before its Awake runs.
Probe* AddProbe(Engine::Scene& scene, const std::string& name, Journal& journal, SceneObject* parent = nullptr) {
    scene.BeginBuild();
    Probe* p = scene.CreateObject(name, parent)->AddComponent<Probe>();
    p->journal = &journal;
    scene.EndBuild();
    return p;
}

}  // namespace

TEST(SceneHooks, RunInOrderOverAComponentsLife) {
    Journal j;  // outlives the game, whose teardown still runs hooks
    Testing::TestGame t;
    Probe* p = AddProbe(t.scene(), "A", j);
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable"}));
    t.Step();
    t.Step();
    p->onUpdate = [&] { t.scene().Destroy(&p->Object()); };
    t.Step();
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate",
                          "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST(SceneHooks, BuildDefersAwakeAndOnEnableUntilItEnds) {
    Journal j;  // outlives the game, whose teardown still runs hooks
    Testing::TestGame t;
    auto& scene = t.scene();
    int seenInAwake = -1;
    scene.BeginBuild();
    auto* o = scene.CreateObject("Built");
    auto* p = o->AddComponent<Probe>();
    p->journal = &j;
    p->updates = 7;  // a field set after AddComponent, as a builder does
    p->onAwake = [&] { seenInAwake = p->updates; };
    scene.BeginBuild();  // nested builds (a template inside a scene build) wait for the outermost
    scene.CreateObject("Child", o)->AddComponent<Probe>()->journal = &j;
    scene.EndBuild();
    EXPECT_TRUE(j.empty());
    scene.EndBuild();
    EXPECT_EQ(seenInAwake, 7);
    EXPECT_EQ(j, (Journal{"Built.Awake", "Built.OnEnable", "Child.Awake", "Child.OnEnable"}));
}

TEST(SceneHooks, SetActiveOnAParentRunsTheChildrensHooks) {
    Journal j;  // outlives the game, whose teardown still runs hooks
    Testing::TestGame t;
    auto& scene = t.scene();
    Probe* parent = AddProbe(scene, "Parent", j);
    AddProbe(scene, "Child", j, &parent->Object());
    Probe* off = AddProbe(scene, "OffChild", j, &parent->Object());
    off->Object().SetActive(false);
    j.clear();

    parent->Object().SetActive(false);
    EXPECT_EQ(j, (Journal{"Parent.OnDisable", "Child.OnDisable"}));
    EXPECT_FALSE(off->Object().ActiveInHierarchy());
    j.clear();
    parent->Object().SetActive(true);
    EXPECT_EQ(j, (Journal{"Parent.OnEnable", "Child.OnEnable"}));  // OffChild is off by itself
    j.clear();
    off->Object().SetActive(true);
    EXPECT_EQ(j, (Journal{"OffChild.OnEnable"}));
}

TEST(SceneHooks, ObjectsInactiveFromTheStartWakeWhenFirstActivated) {
    Journal j;  // outlives the game, whose teardown still runs hooks
    Testing::TestGame t;
    auto& scene = t.scene();
    scene.BeginBuild();
    auto* root = scene.CreateObject("Root");
    root->SetActive(false);
    scene.CreateObject("Child", root)->AddComponent<Probe>()->journal = &j;
    scene.EndBuild();
    t.Step();
    EXPECT_TRUE(j.empty());
    root->SetActive(true);
    t.Step();
    EXPECT_EQ(j, (Journal{"Child.Awake", "Child.OnEnable", "Child.Start", "Child.Update", "Child.LateUpdate"}));
}

TEST(SceneHooks, DisabledComponentGetsAwakeButNoEnableStartOrUpdate) {
    Journal j;  // outlives the game, whose teardown still runs hooks
    Testing::TestGame t;
    auto& scene = t.scene();
    scene.BeginBuild();
    auto* p = scene.CreateObject("D")->AddComponent<Probe>();
    p->journal = &j;
    p->SetEnabled(false);
    scene.EndBuild();
    t.Step(2);
    EXPECT_EQ(j, (Journal{"D.Awake"}));
    p->SetEnabled(true);
    t.Step();
    EXPECT_EQ(j, (Journal{"D.Awake", "D.OnEnable", "D.Start", "D.Update", "D.LateUpdate"}));
}

TEST(SceneHooks, StartRunsOnceBeforeTheFirstUpdateEvenForLateComers) {
    Journal j;  // outlives the game, whose teardown still runs hooks
    Testing::TestGame t;
    auto& scene = t.scene();
    Probe* spawner = AddProbe(scene, "Spawner", j);
    Probe* late = nullptr;
    spawner->onUpdate = [&] {
        if (late) return;
        late = scene.CreateObject("Late")->AddComponent<Probe>();  // Awake/OnEnable run at once
        late->journal = &j;
    };
    t.Step();  // Late joins during Update: no Update for it this frame
    EXPECT_EQ(late->updates, 0);
    EXPECT_FALSE(late->HasStarted());
    j.clear();
    t.Step();
    EXPECT_EQ(j, (Journal{"Late.Start", "Spawner.Update", "Late.Update", "Spawner.LateUpdate", "Late.LateUpdate"}));
    late->Object().SetActive(false);
    late->Object().SetActive(true);
    j.clear();
    t.Step(2);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Late.Start"), 0);
    EXPECT_EQ(late->updates, 3);
}

TEST(SceneDestroy, TakesEffectAtTheEndOfTheFrameAndHandlesReadAsGone) {
    Journal j;  // outlives the game, whose teardown still runs hooks
    Testing::TestGame t;
    auto& scene = t.scene();
    Probe* parent = AddProbe(scene, "Parent", j);
    Probe* child = AddProbe(scene, "Child", j, &parent->Object());
    Ref<SceneObject> parentRef = &parent->Object();
    Ref<SceneObject> childRef = &child->Object();
    Ref<Probe> childProbe = child;
    Ref<Engine::Component> asBase = childProbe;
    bool aliveAfterDestroyCall = false;
    int childUpdates = 0;
    child->onUpdate = [&] { ++childUpdates; };
    parent->onUpdate = [&] {
        scene.Destroy(&parent->Object());
        aliveAfterDestroyCall = parentRef != nullptr && childProbe != nullptr;
    };
    t.Step();
    EXPECT_TRUE(aliveAfterDestroyCall);
    // The child still had its Update and LateUpdate in the frame of the destroy.
    EXPECT_EQ(childUpdates, 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Child.LateUpdate"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Child.OnDestroy"), 1);
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_TRUE(childProbe == nullptr);
    EXPECT_TRUE(asBase == nullptr);
    EXPECT_FALSE(childProbe);
    EXPECT_THROW(childProbe->updates++, Engine::NullReferenceError);
    EXPECT_EQ(scene.Find("Child"), nullptr);
    t.Step();  // nothing of the destroyed objects runs again
    EXPECT_TRUE(scene.AllComponents().empty());
}

TEST(SceneDestroy, ComponentAloneLeavesItsObject) {
    Journal j;  // outlives the game, whose teardown still runs hooks
    Testing::TestGame t;
    auto& scene = t.scene();
    Probe* keep = AddProbe(scene, "Obj", j);
    keep->label = "Keep";
    scene.BeginBuild();
    Probe* drop = keep->Object().AddComponent<Probe>();
    drop->journal = &j;
    drop->label = "Drop";
    scene.EndBuild();
    Ref<Probe> dropRef = drop;
    scene.Destroy(drop);
    EXPECT_EQ(keep->Object().GetComponent<Probe>(), keep);
    t.Step();
    EXPECT_TRUE(dropRef == nullptr);
    EXPECT_EQ(keep->Object().GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Drop.OnDestroy"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Keep.OnDestroy"), 0);
}

TEST(SceneDestroy, ComponentAndItsObjectInOneFrameGetOneOnDestroy) {
    Journal j;  // outlives the game, whose teardown still runs hooks
    Testing::TestGame t;
    auto& scene = t.scene();
    Probe* p = AddProbe(scene, "Both", j);
    scene.Destroy(p);
    scene.Destroy(&p->Object());
    t.Step();
    EXPECT_EQ(std::count(j.begin(), j.end(), "Both.OnDisable"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Both.OnDestroy"), 1);
}

TEST(SceneDestroy, HookThatAddsAComponentWhileItsObjectIsDestroyed) {
    Journal j;  // outlives the game, whose teardown still runs hooks
    Testing::TestGame t;
    auto& scene = t.scene();
    Probe* p = AddProbe(scene, "Grower", j);
    scene.BeginBuild();
    Probe* second = p->Object().AddComponent<Probe>();
    second->journal = &j;
    second->label = "Second";
    scene.EndBuild();
    for (int i = 0; i < 8; ++i) AddProbe(scene, "Child" + std::to_string(i), j, &p->Object());
    p->onDestroy = [&] {
        for (int i = 0; i < 16; ++i) p->Object().AddComponent<Probe>();
    };
    scene.Destroy(&p->Object());
    t.Step();
    EXPECT_EQ(std::count(j.begin(), j.end(), "Grower.OnDestroy"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Second.OnDestroy"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Child7.OnDestroy"), 1);
    EXPECT_EQ(scene.Find("Grower"), nullptr);
}

TEST(SceneHooks, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Journal j;
    Testing::TestGame t;
    Testing::LogRecorder log;
    auto& scene = t.scene();
    Probe* bad = AddProbe(scene, "Bad", j);
    Probe* good = AddProbe(scene, "Good", j);
    bad->onUpdate = [] { throw std::runtime_error("boom in update"); };
    bad->onStart = [] { throw std::runtime_error("boom in start"); };
    t.Step(2);
    EXPECT_TRUE(log.HasError("Start on \"Bad\" failed: boom in start"));
    EXPECT_TRUE(log.HasError("Update on \"Bad\" failed: boom in update"));
    EXPECT_EQ(good->updates, 2);
    EXPECT_EQ(bad->updates, 2);  // the failing hook is called again next frame
    EXPECT_EQ(std::count(j.begin(), j.end(), "Bad.LateUpdate"), 2);
}

TEST(SceneObjects, TransformsCompose) {
    Testing::TestGame t;
    auto& scene = t.scene();
    auto* parent = scene.CreateObject("P");
    auto* child = scene.CreateObject("C", parent);
    parent->transform.localPosition = {10, 0, 0};
    parent->transform.localRotation = 90;
    child->transform.localPosition = {1, 0, 0};
    Engine::Vec3 w = child->transform.Position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 1, 1e-4);
    child->transform.SetPosition({12, 3, 0});
    EXPECT_NEAR(child->transform.localPosition.x, 3, 1e-4);
    EXPECT_NEAR(child->transform.localPosition.y, -2, 1e-4);
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
}

namespace {

// The lookup the flows use to find the wrestler pair: active objects only,
// any depth, and one waiting for its destroy no longer counts.
TEST(SceneObjects, FindWithTagSkipsInactiveAndDoomedObjects) {
    Testing::TestGame t;
    auto& scene = t.scene();
    EXPECT_EQ(scene.FindWithTag("Player"), nullptr);
    auto* hidden = scene.CreateObject("Hidden");
    hidden->tag = "Player";
    hidden->SetActive(false);
    auto* parent = scene.CreateObject("Parent");
    auto* pair = scene.CreateObject("Pair", parent);
    pair->tag = "Player";
    EXPECT_EQ(scene.FindWithTag("Player"), pair);
    scene.Destroy(pair);
    EXPECT_EQ(scene.FindWithTag("Player"), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(scene.FindWithTag("Player"), hidden);
}

}  // namespace
