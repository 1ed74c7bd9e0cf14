/*
 * Exercises the pool of plain objects and the collection built on it, with no scene involved. A
 * factory that counts its builds and its living items shows how many objects each step creates and
 * whether they are deleted. Items move between a free and a used list, and their handlers run
 * along the way. Later tests keep one pool per template under an identifier and check that a
 * destroyed pool can be replaced.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "kit/Collection/IntrusivePool/Generic/IntrusiveCollection.h"
#include "kit/Collection/IntrusivePool/Generic/IntrusiveListObject.h"
#include "tests/support/TestGame.h"

using namespace ORBA::Core::Collection::IntrusivePool::Generic;
using ORBA::Core::Collection::IntrusivePool::Type::ListType;

namespace {

using Object = IIntrusiveListObject;

// Opens the two capacity steps so they can be driven with exact values.
struct OpenPool : IntrusivePool<Object> {
    using IntrusivePool<Object>::IntrusivePool;
    using IntrusivePool<Object>::increaseCapacity;
    using IntrusivePool<Object>::decreaseCapacity;
};

// Counts builds and live items so ownership faults show.
struct CountingFactory : IItemFactory<Object> {
    int built = 0;
    // Static, so the count carries over between tests; they compare it with a value taken at their
    // start.
    static inline int alive = 0;
    struct Counted : IntrusiveListObject {
        Counted() { ++alive; }
        ~Counted() override { --alive; }
    };
    // The pool that receives the item takes ownership and deletes it, unless the item has left the
    // pool's lists first.
    Object* Build() override {
        ++built;
        return new Counted();
    }
};

struct PoolTest : ::testing::Test {
    IntrusiveListObject original{"template"};
    std::shared_ptr<CountingFactory> factory = std::make_shared<CountingFactory>();
};

TEST_F(PoolTest, NewPoolHoldsOneAndTheNextGetTopsUpToTen) {
    // One item is built at once, without waiting for a Get.
    OpenPool pool(&original, factory);
    EXPECT_EQ(pool.Capacity(), 1);
    EXPECT_EQ(pool.FreeList()->Count(), 1);
    Object* first = pool.Get();
    EXPECT_EQ(first->InstanceID(), 0);
    EXPECT_EQ(factory->built, 1);
    EXPECT_EQ(pool.FreeList()->Count(), 0);

    Object* second = pool.Get();  // free list empty: tops up to 10, takes one
    EXPECT_EQ(factory->built, 11);
    EXPECT_EQ(pool.FreeList()->Count(), 9);
    EXPECT_EQ(pool.UsedList()->Count(), 2);
    // Ids follow build order from 0, so the batch of ten carries 1 to 10 and the last one is taken
    // first.
    EXPECT_EQ(second->InstanceID(), 10);  // the last built is the free tail
    EXPECT_TRUE(second->IsUsed());
    EXPECT_EQ(second->Pool(), &pool);
    EXPECT_EQ(second->Node(), second);
}

TEST_F(PoolTest, IncreaseStepBuildsGivenCountOrTopsUpToTen) {
    OpenPool pool(&original, factory);
    pool.increaseCapacity(25);
    EXPECT_EQ(factory->built, 26);
    EXPECT_EQ(pool.Capacity(), 26);

    OpenPool small(&original, factory);  // 1 free
    // The first call builds nine to reach ten free items. The next two find ten and build nothing.
    for (int i = 0; i < 3; ++i) small.increaseCapacity(1);  // idempotent top-up
    EXPECT_EQ(small.FreeList()->Count(), 10);
    for (int i = 0; i < 6; ++i) small.Get();
    ASSERT_EQ(small.FreeList()->Count(), 4);
    int before = factory->built;
    small.increaseCapacity(3);
    // Four are free and three are asked for, but the target is still ten free, so six are built.
    // The difference is used because both pools share this factory.
    EXPECT_EQ(factory->built - before, 6);
    EXPECT_EQ(small.FreeList()->Count(), 10);

    OpenPool sized(&original, factory, 25);
    // A request of ten or more is built in full on top of the first item: 1 + 25.
    EXPECT_EQ(sized.Capacity(), 26);
}

TEST_F(PoolTest, ShrinkingCapacityDropsOnlyFreeItems) {
    int aliveBefore = CountingFactory::alive;
    {
        OpenPool pool(&original, factory);
        pool.Get();
        pool.Get();
        pool.Get();
        ASSERT_EQ(pool.Capacity(), 11);
        ASSERT_EQ(pool.FreeList()->Count(), 8);
        // Three of the eleven are in use, so a capacity of 5 keeps two free items and deletes six.
        pool.SetCapacity(5);
        EXPECT_EQ(pool.FreeList()->Count(), 2);
        EXPECT_EQ(pool.Capacity(), 5);
        EXPECT_EQ(CountingFactory::alive - aliveBefore, 5);  // dropped items are deleted
        pool.SetCapacity(0);  // used items stay
        EXPECT_EQ(pool.Capacity(), 3);
        EXPECT_EQ(pool.FreeList()->Count(), 0);
        // Growing reaches at least the asked capacity, in a batch of ten or more.
        pool.SetCapacity(25);
        // From 3 to 25 takes 22 items, which is above the minimum batch, so the result is exact.
        EXPECT_EQ(pool.Capacity(), 25);
        pool.SetCapacity(26);
        // One more is needed but ten are built, so the capacity goes from 25 to 35.
        EXPECT_EQ(pool.Capacity(), 35);
    }
    // Leaving the block destroys the pool, which must delete its used items along with the free
    // ones.
    EXPECT_EQ(CountingFactory::alive, aliveBefore);
}

TEST_F(PoolTest, ReusesLastFreedFirstAndRunsHandlersInOrder) {
    OpenPool pool(&original, factory, 10);
    Object* a = pool.Get();
    Object* b = pool.Get();
    Object* c = pool.Get();
    std::set<int> ids{a->InstanceID(), b->InstanceID(), c->InstanceID()};
    EXPECT_EQ(ids.size(), 3u);
    pool.Free(b);
    pool.Free(a);
    EXPECT_FALSE(a->IsUsed());
    // Free puts an item at the tail and Get takes from there, so a, freed last, comes out first.
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);

    std::vector<std::string> seen;
    c->OnRequested() += [&](Object* o) { seen.push_back("requested used=" + std::to_string(o->IsUsed())); };
    c->OnFreed() += [&](Object* o) { seen.push_back("freed used=" + std::to_string(o->IsUsed())); };
    pool.Free(c);
    EXPECT_EQ(pool.Get(), c);
    // Both handlers see the item as not used: freed runs after it has left the used list, and
    // requested runs before it has joined it.
    EXPECT_EQ(seen, (std::vector<std::string>{"freed used=0", "requested used=0"}));
}

TEST_F(PoolTest, FreeingTwiceIsRefusedAndLeavesTheListsIntact) {
    Testing::LogRecorder log;
    OpenPool pool(&original, factory, 10);
    Object* a = pool.Get();
    Object* b = pool.Get();
    pool.Free(a);
    // A second Free that went through would link a into the free list twice, and two callers could
    // then be given the same object.
    pool.Free(a);
    EXPECT_TRUE(log.HasError("not in use"));
    EXPECT_EQ(pool.UsedList()->Count(), 1);
    EXPECT_EQ(pool.UsedList()->Head(), b);
    EXPECT_EQ(pool.FreeList()->Tail(), a);
    EXPECT_EQ(pool.Capacity(), 11);
}

TEST_F(PoolTest, DestroyedItemLeavesItsList) {
    OpenPool pool(&original, factory, 10);
    Object* used = pool.Get();
    Object* idle = pool.FreeList()->Head();
    // Raises the event by hand, as if the item were going away by itself. The pool answers by
    // unlinking it and giving up ownership, so the capacity falls from 11 to 9 and the test
    // deletes both items.
    used->OnDestroyed()(used);
    idle->OnDestroyed()(idle);
    EXPECT_EQ(pool.UsedList()->Count(), 0);
    EXPECT_FALSE(pool.FreeList()->Contains(idle));
    EXPECT_EQ(pool.Capacity(), 9);
    delete used;  // no longer the pool's
    delete idle;
}

TEST_F(PoolTest, InstantiationHandlerSeesTheFinishedItem) {
    struct Factory : IItemFactory<Object> {
        std::vector<int> ids;
        Object* Build() override {
            auto* o = new IntrusiveListObject();
            // The handler is attached before Build returns, when the pool has not yet set an id.
            // Seeing 0 to 10 proves that the event is raised after that.
            o->OnInstantiation() += [this](Object* item) { ids.push_back(item->InstanceID()); };
            return o;
        }
    };
    auto f = std::make_shared<Factory>();
    OpenPool pool(&original, f, 10);
    EXPECT_EQ(f->ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(PoolTest, DestroyEmptiesThePoolAndGetThenFails) {
    Testing::LogRecorder log;
    int aliveBefore = CountingFactory::alive;
    OpenPool pool(&original, factory, 10);
    pool.Get();
    // Invoking the event is what destroys the pool: its own handler empties both lists and deletes
    // the items, the used one included.
    pool.OnDestroy()(&pool);
    EXPECT_TRUE(pool.IsNull());
    EXPECT_EQ(pool.Capacity(), 0);
    EXPECT_EQ(pool.FreeList(), nullptr);
    EXPECT_EQ(CountingFactory::alive, aliveBefore);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_TRUE(log.HasError("destroyed"));
    pool.SetCapacity(20);
    // Asking a destroyed pool for room must not bring it back to life.
    EXPECT_EQ(pool.Capacity(), 0);
}

struct CollectionTest : ::testing::Test {
    IntrusiveListObject swords{"swords"}, shields{"shields"};
    std::shared_ptr<ItemFactory> factory = std::make_shared<ItemFactory>();
};

TEST_F(CollectionTest, OnePoolPerTemplateUnderAGeneratedIdentifier) {
    IntrusiveCollection<Object> collection(&swords, factory);
    EXPECT_EQ(collection.Count(), 1);
    EXPECT_EQ(swords.Collection(), &collection);
    // The pattern is a random UUID in lower case: the third group starts with 4 and the fourth
    // with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(swords.PoolGuid(),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    // The template given to the constructor has its pool at once, already filled to ten free
    // items.
    EXPECT_EQ(collection.GetList(ListType::Free, swords.PoolGuid())->Count(), 10);

    Object* sword = collection.Get(&swords);
    EXPECT_EQ(sword->Pool(), swords.Pool());
    EXPECT_EQ(sword->PoolGuid(), swords.PoolGuid());
    EXPECT_EQ(sword->Collection(), &collection);

    Object* shield = collection.Get(&shields);  // a new template gets its own pool
    EXPECT_EQ(collection.Count(), 2);
    EXPECT_NE(shields.PoolGuid(), swords.PoolGuid());
    EXPECT_EQ(shield->PoolGuid(), shields.PoolGuid());
    // Asking again for a pooled template returns the existing pool and makes no second one.
    EXPECT_EQ(collection.InitPoolFor(&shields), shields.Pool());  // already pooled
    EXPECT_EQ(collection.Count(), 2);

    Object* byGuid = collection.Get(swords.PoolGuid());
    EXPECT_EQ(byGuid->Pool(), swords.Pool());
    EXPECT_EQ(collection.GetList(ListType::Used, swords.PoolGuid())->Count(), 2);
    EXPECT_EQ(collection.GetList(static_cast<ListType>(7), swords.PoolGuid()), nullptr);
    EXPECT_EQ(collection.Get(static_cast<Object*>(nullptr)), nullptr);
    // An unknown identifier throws, while a null template just gives null.
    EXPECT_THROW(collection.Get(std::string("no-such-id")), std::out_of_range);

    std::vector<Object*> used(collection.begin(), collection.end());
    // Used items come pool by pool, so byGuid precedes shield although it was requested later.
    EXPECT_EQ(used, (std::vector<Object*>{sword, byGuid, shield}));
}

TEST_F(CollectionTest, DestroyPoolRemovesItAndTheTemplateCanStartOver) {
    IntrusiveCollection<Object> collection(factory);
    collection.InitPoolFor(&swords);
    collection.InitPoolFor(&shields);
    std::string guid = swords.PoolGuid();
    // This pointer is still used after DestroyPool, so the pool object has to outlive its removal
    // from the collection.
    auto* pool = dynamic_cast<IntrusivePool<Object>*>(swords.Pool());
    int destroyed = 0;
    pool->OnDestroy() += [&](IIntrusivePool<Object>*) { ++destroyed; };
    collection.Get(&swords);

    collection.DestroyPool(guid);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(collection.Count(), 1);
    EXPECT_TRUE(pool->IsNull());
    EXPECT_EQ(pool->Capacity(), 0);
    EXPECT_THROW(collection.GetList(ListType::Free, guid), std::out_of_range);
    EXPECT_THROW(collection.DestroyPool(guid), std::out_of_range);
    std::vector<Object*> used(collection.begin(), collection.end());
    // The used sword went with its pool, and the shields pool remains but has nothing in use.
    EXPECT_TRUE(used.empty());

    Object* again = collection.Get(&swords);
    ASSERT_NE(again, nullptr);
    // The shields pool and the new one for swords, which has a fresh identifier.
    EXPECT_EQ(collection.Count(), 2);
    EXPECT_NE(swords.PoolGuid(), guid);
    EXPECT_NE(swords.Pool(), pool);
}

}  // namespace
