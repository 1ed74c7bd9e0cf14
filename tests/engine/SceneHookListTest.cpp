// The frame loop's per-hook lists and the cached active-in-hierarchy flag:
// a component is listed only for the hooks its type has, and changes made in
// the middle of an update (switching a parent, adding, destroying) are seen
// exactly as before the lists existed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

using Engine::Component;
using Engine::SceneObject;
using Testing::Probe;
using Journal = std::vector<std::string>;
using Hook = Component::Hook;

namespace {

// The only hook overridden here is Awake, which has none of the four per-frame lists checked
// below, so a component of this type must appear in none of them.
struct NoHooks : Component {
    void Awake() override {}
};
struct UpdateOnly : Component {
    void Update() override {}
};
// Overrides RenderOrder but not OnRender; the hook test expects that alone to put it in the Render
// list.
struct Drawn : Component {
    int RenderOrder() const override { return 1; }
};
// Overrides nothing itself, but its base does.
struct FromBase : UpdateOnly {};

// Matches by address, so two components of the same type are told apart.
bool Listed(const Engine::Scene& scene, Hook hook, const Component* c) {
    const auto& list = scene.WithHook(hook);
    return std::find(list.begin(), list.end(), c) != list.end();
}

// The build holds back Awake and OnEnable until EndBuild, by which time the journal is set.
// Without it both would run inside AddComponent while the journal is still null, and Probe would
// drop their lines. The probe keeps a pointer to the journal, so the journal has to outlive the
// scene.
Probe* AddProbe(Engine::Scene& scene, const std::string& name, Journal& journal, SceneObject* parent = nullptr) {
    scene.BeginBuild();
    Probe* p = scene.CreateObject(name, parent)->AddComponent<Probe>();
    p->journal = &journal;
    scene.EndBuild();
    return p;
}

// The Update and LateUpdate lines of a journal.
Journal Updates(const Journal& j) {
    Journal out;
    // The dot is part of the suffix: "B.LateUpdate" does not end in ".Update", so both endings
    // have to be tested. Awake, OnEnable, Start and teardown lines drop out, and the rest keep
    // their order.
    for (auto& line : j)
        if (line.ends_with(".Update") || line.ends_with(".LateUpdate")) out.push_back(line);
    return out;
}

}  // namespace

TEST(SceneHookLists, ListAComponentOnlyForTheHooksItsTypeHas) {
    Testing::TestGame t;
    auto* o = t.scene().CreateObject("O");
    const Component* none = o->AddComponent<NoHooks>();
    const Component* update = o->AddComponent<UpdateOnly>();
    const Component* drawn = o->AddComponent<Drawn>();
    const Component* inherited = o->AddComponent<FromBase>();
    struct Case {
        const Component* c;
        bool fixed, update, late, render;
    };
    for (const Case& c : {Case{none, false, false, false, false}, Case{update, false, true, false, false},
                          Case{drawn, false, false, false, true}, Case{inherited, false, true, false, false}}) {
        EXPECT_EQ(Listed(t.scene(), Hook::FixedUpdate, c.c), c.fixed);
        EXPECT_EQ(Listed(t.scene(), Hook::Update, c.c), c.update);
        EXPECT_EQ(Listed(t.scene(), Hook::LateUpdate, c.c), c.late);
        EXPECT_EQ(Listed(t.scene(), Hook::Render, c.c), c.render);
    }
    // Destroy only marks the object; the step carries it out at the end of its frame. Until then
    // the Update list still holds two of these components and the Render list one.
    t.scene().Destroy(o);
    t.Step();
    EXPECT_TRUE(t.scene().WithHook(Hook::Update).empty());
    EXPECT_TRUE(t.scene().WithHook(Hook::Render).empty());
}

TEST(SceneHookLists, ActiveInHierarchyFollowsSetActiveAndSetParent) {
    Testing::TestGame t;
    auto& scene = t.scene();
    auto* root = scene.CreateObject("Root");
    auto* mid = scene.CreateObject("Mid", root);
    auto* leaf = scene.CreateObject("Leaf", mid);
    auto* other = scene.CreateObject("Other");
    root->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_FALSE(scene.CreateObject("Born", leaf)->ActiveInHierarchy());  // created under an inactive parent
    // Neither mid nor leaf has its own flag touched here: the move under an active parent alone
    // must refresh the cached flag of the whole subtree.
    mid->SetParent(other);
    EXPECT_TRUE(mid->ActiveInHierarchy());
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    leaf->SetActive(false);
    root->SetActive(true);
    mid->SetParent(root);
    EXPECT_TRUE(mid->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy());  // its own flag still holds it off
    leaf->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
}

// One frame's Update and LateUpdate lines when, during A's Update, a later
// object's parent is switched off, an earlier one's parent is switched on, a
// later one is destroyed, or a component is added.
TEST(SceneHookLists, ChangesDuringAnUpdateAreSeenAsBefore) {
    // One change made inside A's Update, with the lines expected from that same step and from the
    // step after it.
    struct Case {
        const char* what;
        std::function<void(Testing::TestGame&, Probe* a, Probe* b, Journal&)> act;
        Journal frame;
        Journal next;
    };
    const std::vector<Case> cases = {
        {"a later object's parent switched off skips it from that moment",
         [](Testing::TestGame&, Probe*, Probe* b, Journal&) { b->Object().Parent()->SetActive(false); },
         {"A.Update", "A.LateUpdate"},
         {"A.Update", "A.LateUpdate"}},
        {"a later object destroyed still runs this frame's hooks",
         [](Testing::TestGame& t, Probe*, Probe* b, Journal&) { t.scene().Destroy(&b->Object()); },
         {"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"},
         {"A.Update", "A.LateUpdate"}},
        {"a component added waits for its Start in the next frame",
         [](Testing::TestGame& t, Probe*, Probe*, Journal& j) {
             // Added outside a build, so its Awake and OnEnable run before the journal is set and
             // leave no lines. Its Start comes at the beginning of the next step, ahead of that
             // step's updates.
             auto* late = t.scene().CreateObject("Late")->AddComponent<Probe>();
             late->journal = &j;
         },
         {"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"},
         {"A.Update", "B.Update", "Late.Update", "A.LateUpdate", "B.LateUpdate", "Late.LateUpdate"}},
        {"the component itself switched off misses its LateUpdate",
         [](Testing::TestGame&, Probe* a, Probe*, Journal&) { a->SetEnabled(false); },
         {"A.Update", "B.Update", "B.LateUpdate"},
         {"B.Update", "B.LateUpdate"}},
    };
    for (const Case& c : cases) {
        // Declared before the game so that it is destroyed after it: teardown still runs hooks
        // that write here.
        Journal j;
        Testing::TestGame t;
        auto& scene = t.scene();
        // A is created before B, so its Update comes first and the change happens while B's turn
        // is still ahead. Holder gives B a parent that can be switched off without touching A.
        Probe* a = AddProbe(scene, "A", j);
        auto* holder = scene.CreateObject("Holder");
        Probe* b = AddProbe(scene, "B", j, holder);
        // Gets Start and a first plain frame over before the action is installed, so the measured
        // frames begin with both probes already started.
        t.Step();
        bool once = true;
        a->onUpdate = [&] {
            // The exchange returns true only the first time. In the second measured frame A's
            // Update therefore changes nothing; otherwise the destroy case would use B after it is
            // gone, and the adding case would create a second Late.
            if (std::exchange(once, false)) c.act(t, a, b, j);
        };
        j.clear();
        t.Step();
        EXPECT_EQ(Updates(j), c.frame) << c.what;
        j.clear();
        t.Step();
        EXPECT_EQ(Updates(j), c.next) << c.what;
    }
}

// A component switched on during the walk, before its turn, is reached in
// the same walk.
TEST(SceneHookLists, ParentSwitchedOnDuringAnUpdateRunsItsLaterChildren) {
    Journal j;
    Testing::TestGame t;
    auto& scene = t.scene();
    Probe* a = AddProbe(scene, "A", j);
    auto* holder = scene.CreateObject("Holder");
    AddProbe(scene, "B", j, holder);
    // B has to be started while its parent is still active. Otherwise, switched on in the middle
    // of the walk, it would first wait for its Start in the next frame and miss this one.
    t.Step();
    holder->SetActive(false);
    a->onUpdate = [&] { holder->SetActive(true); };
    j.clear();
    t.Step();
    EXPECT_EQ(Updates(j), (Journal{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST(SceneHookLists, ComponentsOfTypeFollowsComponentsComingAndGoing) {
    Testing::TestGame t;
    auto& scene = t.scene();
    auto* first = scene.CreateObject("First")->AddComponent<UpdateOnly>();
    scene.CreateObject("Plain")->AddComponent<NoHooks>();
    // The same query is repeated after each change, so a result remembered from an earlier call
    // would show up as a missing or leftover entry.
    EXPECT_EQ(scene.ComponentsOfType<UpdateOnly>(), (std::vector<UpdateOnly*>{first}));
    auto* derived = scene.CreateObject("Derived")->AddComponent<FromBase>();
    // A derived type counts as its base, and the result follows creation order.
    EXPECT_EQ(scene.ComponentsOfType<UpdateOnly>(), (std::vector<UpdateOnly*>{first, derived}));
    scene.Destroy(&first->Object());
    t.Step();
    EXPECT_EQ(scene.ComponentsOfType<UpdateOnly>(), (std::vector<UpdateOnly*>{derived}));
    EXPECT_EQ(scene.ComponentsOfType<FromBase>(), (std::vector<FromBase*>{derived}));
}
