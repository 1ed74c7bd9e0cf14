/*
 * Exercises a pool that copies a template component, hands the copies out, takes them back and
 * destroys them, and a collection that keeps one such pool per template. The fixture builds a
 * small scene with a parented template; copies report their enable, disable and pool events into a
 * shared journal, so the tests can compare the exact order of side effects. Objects destroyed
 * through the engine are checked only after a further game step, by way of Engine::Ref handles
 * taken beforehand. The later tests cover a vanished template, a pool that goes out of scope, and
 * lookup by template, by copy and by identifier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "kit/Collection/IntrusivePool/Mono/IntrusiveMonoItemCollection.h"
#include "kit/Collection/IntrusivePool/Mono/IntrusivePoolMonoItem.h"
#include "tests/support/TestGame.h"

using namespace ORBA::Core::Collection::IntrusivePool::Mono;
using ORBA::Core::Collection::IntrusivePool::Type::ListType;

namespace {

// A pooled component that writes its lifecycle into a shared journal.
struct Bullet : IntrusivePoolMonoItem<Bullet> {
    // Serves as a marker of origin: the fixture's template carries 7 and the registered prefab 42,
    // so a copy's value tells which of them it was made from.
    int damage = 1;
    std::vector<std::string>* journal = nullptr;
    // Appends the instance id to the text, so the enabling of copy 0 reads "enable 0". With no
    // journal set it does nothing, which keeps tests that never call Watch silent.
    void Note(const std::string& what) {
        if (journal) journal->push_back(what + " " + std::to_string(InstanceID()));
    }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
};

using Pool = IntrusiveMonoItemPool<Bullet>;

// Re-exports the capacity methods so that a test can grow the pool directly instead of draining it
// through Get.
struct OpenPool : Pool {
    using Pool::decreaseCapacity;
    using Pool::increaseCapacity;
    using Pool::Pool;
};

struct MonoPoolTest : ::testing::Test {
    // Members are destroyed in reverse order of declaration, so this must stay above game.
    std::vector<std::string> journal;  // outlives the game, whose teardown still disables copies
    Testing::TestGame game;
    std::shared_ptr<SceneObjectFactory<Bullet>> factory = std::make_shared<SceneObjectFactory<Bullet>>();
    Bullet* original = nullptr;

    // Puts the template at (2,3,0) under a holder at (5,0,0), so its local and world positions
    // differ and a copy placed by the local one would be noticed.
    MonoPoolTest() {
        Engine::SceneObject* holder = game.scene().CreateObject("Bullets");
        holder->transform.localPosition = {5, 0, 0};
        Engine::SceneObject* object = game.scene().CreateObject("Bullet", holder);
        object->tag = "Ammo";
        object->transform.localPosition = {2, 3, 0};
        original = object->AddComponent<Bullet>();
        original->damage = 7;
        game.Step();
    }
    // Handlers on the template travel with every copy.
    void Watch(const std::string& prefix = "") {
        // Copies receive this pointer along with the other fields, so template and copies write
        // into the same journal.
        original->journal = &journal;
        // The prefix is captured by value because the handler outlives this call. It notes through
        // b, so the line carries the id of the copy and not that of the template.
        original->OnRequested() += [this, prefix](Bullet* b) {
            b->Note(prefix + "requested active=" + std::to_string(b->Object().ActiveSelf()));
        };
        original->OnFreed() += [this, prefix](Bullet* b) {
            b->Note(prefix + "freed active=" + std::to_string(b->Object().ActiveSelf()));
        };
        original->OnDestroyed() += [this](Bullet* b) { b->Note("destroyed"); };
    }
};

TEST_F(MonoPoolTest, NewPoolHoldsOneDeactivatedCopyOfTheTemplate) {
    Pool pool(original, factory);
    ASSERT_EQ(pool.Capacity(), 1);
    Bullet* copy = pool.FreeList()->Head();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_FALSE(copy->Object().ActiveSelf());
    EXPECT_EQ(copy->damage, 7);
    EXPECT_EQ(copy->Object().name, "Bullet(Clone)");
    EXPECT_EQ(copy->Object().tag, "Ammo");
    // The copy is a scene root while the template has a parent, so the world position must be
    // carried over: 5+2, 0+3 and 0 give (7,3,0).
    EXPECT_EQ(copy->Object().Parent(), nullptr);
    EXPECT_EQ(copy->Object().transform.Position(), (Engine::Vec3{7, 3, 0}));  // where the template stands
    EXPECT_EQ(copy->Pool(), &pool);
    EXPECT_EQ(copy->InstanceID(), 0);
    EXPECT_TRUE(original->Object().ActiveSelf());
}

TEST_F(MonoPoolTest, TemplateKeptInactiveStillGivesActiveCopies) {
    // Switches off the holder, not the template itself. Copies have no parent, so they must not
    // inherit this inactivity.
    game.scene().Find("Bullets")->SetActive(false);
    Pool pool(original, factory);
    Bullet* b = pool.Get();
    EXPECT_TRUE(b->Object().ActiveInHierarchy());
    EXPECT_TRUE(b->IsActiveAndEnabled());
}

TEST_F(MonoPoolTest, GetActivatesBeforeRequestedAndFreeDeactivatesAfterFreed) {
    Watch();
    Pool pool(original, factory);
    // Drops whatever building the pool wrote, so the next comparison sees the lines of Get alone.
    journal.clear();
    Bullet* b = pool.Get();
    // The enable hook comes first, and the handler then already sees the object active, printed as
    // 1. Free mirrors this: its handler still sees an active object.
    EXPECT_EQ(journal, (std::vector<std::string>{"enable 0", "requested active=1 0"}));
    EXPECT_TRUE(b->IsUsed());
    journal.clear();
    pool.Free(b);
    EXPECT_EQ(journal, (std::vector<std::string>{"freed active=1 0", "disable 0"}));
    EXPECT_FALSE(b->IsUsed());
    EXPECT_EQ(pool.FreeList()->Tail(), b);

    // Empty free list: top up to ten, newest first out; last freed comes back first.
    Bullet* first = pool.Get();
    Bullet* second = pool.Get();
    EXPECT_EQ(first, b);
    // The single copy is in use when the second request finds the free list empty, so ten are
    // added: 1+10 = 11. They get ids 1 to 10, and the newest, 10, is handed out.
    EXPECT_EQ(pool.Capacity(), 11);
    EXPECT_EQ(second->InstanceID(), 10);
    pool.Free(second);
    pool.Free(first);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.Get(), second);
}

TEST_F(MonoPoolTest, DestroyPoolRaisesFreeCopiesFirstThenUsedThenPoolOnce) {
    Watch();
    Pool pool(original, factory, 2);  // tops up to 10
    Bullet* used = pool.Get();
    int poolEvents = 0;
    pool.OnPoolDestroyed() += [&] {
        ++poolEvents;
        journal.push_back("pool");
    };
    // These handles can be compared with nullptr after the objects are gone, which the raw
    // pointers cannot tell.
    std::vector<Engine::Ref<Bullet>> refs;
    for (Bullet* b : *pool.FreeList()) refs.emplace_back(b);
    refs.emplace_back(used);
    // Built before the pool is destroyed, because FreeList() returns null afterwards. It holds the
    // idle copies in list order, then the used one, then the pool itself.
    std::vector<std::string> expected;
    for (Bullet* b : *pool.FreeList()) expected.push_back("destroyed " + std::to_string(b->InstanceID()));
    expected.push_back("destroyed " + std::to_string(used->InstanceID()));
    expected.push_back("pool");
    journal.clear();

    pool.DestroyPool();
    pool.DestroyPool();  // once only
    // Destruction also writes other lines, such as disables; keeping only the lines that begin
    // with "destroyed" and the pool's own leaves the order under test.
    std::vector<std::string> events;
    for (auto& line : journal)
        if (line.rfind("destroyed", 0) == 0 || line == "pool") events.push_back(line);
    EXPECT_EQ(events, expected);
    EXPECT_EQ(poolEvents, 1);
    EXPECT_TRUE(pool.IsNull());
    EXPECT_EQ(pool.Capacity(), 0);
    EXPECT_EQ(pool.FreeList(), nullptr);

    // Destroyed objects are looked at only after a step has let the engine finish removing them.
    game.Step();
    for (auto& ref : refs) EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(original->Object().ActiveSelf());  // the template stays
    Testing::LogRecorder log;
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_TRUE(log.HasError("destroyed"));
}

TEST_F(MonoPoolTest, DecreaseDestroysDroppedCopiesAndDestroyedCopiesReadAsAbsent) {
    OpenPool pool(original, factory);
    // Starting with one idle copy, this tops the free list up to ten, so nine remain after one is
    // handed out.
    pool.increaseCapacity(1);
    Bullet* used = pool.Get();
    ASSERT_EQ(pool.FreeList()->Count(), 9);
    Engine::Ref<Bullet> dropped(pool.FreeList()->Tail());
    // The capacity counts used copies too: 4 less the one in use leaves 3 idle. Six of the nine
    // go, the tail among them.
    pool.SetCapacity(4);
    EXPECT_EQ(pool.FreeList()->Count(), 3);
    game.Step();
    EXPECT_TRUE(dropped == nullptr);
    // Copies are roots named "Bullet(Clone)", while the template is called "Bullet" and sits under
    // its holder, so this counts copies alone: one used and three idle.
    int copies = 0;
    for (Engine::SceneObject* root : game.scene().Roots()) copies += root->name == "Bullet(Clone)";
    EXPECT_EQ(copies, 4);

    // A used copy destroyed behind the pool's back reads as absent.
    game.scene().Destroy(&used->Object());
    game.Step();
    EXPECT_EQ(pool.UsedList()->Head(), nullptr);
    EXPECT_EQ(pool.UsedList()->Tail(), nullptr);
    EXPECT_EQ(pool.UsedList()->RemoveTail(), nullptr);
}

TEST_F(MonoPoolTest, TemplateSpawnerInstantiatesByPathAndBadPathsAreLogged) {
    Engine::AssetDatabase::Instance().RegisterTemplate(
        "Prefabs/KitTestBullet", [](Engine::Scene& scene, Engine::SceneObject* parent) {
            Engine::SceneObject* root = scene.CreateObject("Shell", parent);
            root->AddComponent<Bullet>()->damage = 42;
            scene.CreateObject("Tracer", root);
            return root;
        });
    // The original is still passed, but the spawner decides what is made: the copy shows 42
    // instead of the original's 7 and brings its child object along.
    Pool pool(original, factory, SceneObjectFactory<Bullet>::FromTemplate("Prefabs/KitTestBullet"));
    Bullet* b = pool.Get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->damage, 42);
    EXPECT_NE(b->Object().FindChild("Tracer"), nullptr);

    Testing::LogRecorder log;
    Pool broken(original, factory, SceneObjectFactory<Bullet>::FromTemplate("Prefabs/NoSuchBullet"));
    // Checked before Get, so the bad path is already reported while the pool is being built.
    EXPECT_TRUE(log.HasError("Prefabs/NoSuchBullet"));
    EXPECT_EQ(broken.Get(), nullptr);
}

// The template may go before the pool: no new copies can be made, but the
// existing ones are still handed out and cleaned up.
TEST_F(MonoPoolTest, PoolOutlivingItsTemplateStillDestroysItsCopies) {
    Testing::LogRecorder log;
    // An explicit capacity of 1 is topped up to ten, whereas leaving the argument out gives a
    // single copy.
    auto pool = std::make_unique<Pool>(original, factory, 1);  // ten copies
    Bullet* used = pool->Get();
    Engine::Ref<Bullet> usedRef(used), idleRef(pool->FreeList()->Head());
    game.scene().Destroy(&original->Object());
    game.Step();
    // Becomes true as soon as the template is gone, before DestroyPool is called, so it does not
    // mean that no copies remain.
    EXPECT_TRUE(pool->IsNull());
    for (int i = 0; i < 9; ++i) EXPECT_NE(pool->Get(), nullptr);
    EXPECT_EQ(pool->Get(), nullptr);  // the free list is empty and nothing can be copied
    EXPECT_TRUE(log.HasError("template component has been destroyed"));

    int destroyed = 0;
    pool->OnPoolDestroyed() += [&] { ++destroyed; };
    pool->DestroyPool();
    EXPECT_EQ(destroyed, 1);
    game.Step();
    EXPECT_TRUE(usedRef == nullptr);
    EXPECT_TRUE(idleRef == nullptr);

    // A pool that simply goes away takes its copies with it.
    Bullet* other = game.scene().CreateObject("Shell")->AddComponent<Bullet>();
    // Uses a new template because the original is already destroyed, and never calls DestroyPool,
    // so the cleanup has to come from the pool's destructor.
    auto transient = std::make_unique<Pool>(other, factory);
    Engine::Ref<Bullet> copy(transient->Get());
    transient.reset();
    game.Step();
    EXPECT_TRUE(copy == nullptr);
    EXPECT_NE(other->Object().GetComponent<Bullet>(), nullptr);
}

// As a member of the derived fixture the collection is destroyed before the base's game and
// journal, which its copies still need.
struct MonoCollectionTest : MonoPoolTest {
    IntrusiveMonoItemCollection<Bullet> collection{factory};
};

TEST_F(MonoCollectionTest, TemplatesAndCopiesShareTheirTemplatesPool) {
    Bullet* a = collection.Get(original);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(collection.Count(), 1);
    EXPECT_TRUE(a->Object().ActiveSelf());
    EXPECT_EQ(a->Collection(), &collection);
    EXPECT_EQ(a->PoolGuid(), original->PoolGuid());
    Bullet* b = collection.Get(a);  // a copy names its template's pool
    EXPECT_EQ(b->Pool(), a->Pool());
    EXPECT_EQ(collection.Count(), 1);
    // The cast picks the pointer overload, since Get also accepts an identifier string. Neither a
    // null pointer nor a destroyed component may create a pool, so the count stays at 1.
    EXPECT_EQ(collection.Get(static_cast<Bullet*>(nullptr)), nullptr);
    Engine::Ref<Bullet> gone(game.scene().CreateObject("Gone")->AddComponent<Bullet>());
    game.scene().Destroy(&gone->Object());
    game.Step();
    EXPECT_EQ(collection.Get(gone), nullptr);
    EXPECT_EQ(collection.Count(), 1);
    Bullet* c = collection.Get(original->PoolGuid());
    // Copies a, b and c are out, which leaves 7 of the pool's ten idle.
    EXPECT_EQ(collection.GetList(ListType::Used, original->PoolGuid())->Count(), 3);
    EXPECT_EQ(collection.GetList(ListType::Free, original->PoolGuid())->Count(), 7);

    Bullet* other = game.scene().CreateObject("Rocket")->AddComponent<Bullet>();
    Bullet* rocket = collection.Get(other);
    EXPECT_EQ(collection.Count(), 2);
    // Iteration crosses all pools but yields used copies only, in the order they were handed out;
    // the seven idle ones do not appear.
    std::vector<Bullet*> used(collection.begin(), collection.end());
    EXPECT_EQ(used, (std::vector<Bullet*>{a, b, c, rocket}));
}

TEST_F(MonoCollectionTest, DestroyPoolRemovesItAndUnknownIdentifiersThrow) {
    collection.InitPoolFor(original);
    // Keeps the old identifier by value, because the template gets a different one with its next
    // pool.
    std::string guid = original->PoolGuid();
    Engine::Ref<Bullet> copy(collection.Get(original));
    int destroyed = 0;
    original->Pool()->OnPoolDestroyed() += [&] { ++destroyed; };
    collection.DestroyPool(guid);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(collection.Count(), 0);
    EXPECT_THROW(collection.DestroyPool(guid), std::out_of_range);
    EXPECT_THROW(collection.GetList(ListType::Free, guid), std::out_of_range);
    game.Step();
    EXPECT_TRUE(copy == nullptr);
    // The template is free again and gets a fresh pool.
    Bullet* again = collection.Get(original);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(original->PoolGuid(), guid);
    EXPECT_EQ(collection.Count(), 1);
}

}  // namespace
