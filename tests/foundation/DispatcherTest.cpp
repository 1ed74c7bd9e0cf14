/*
 * Tests a queue that carries work from any thread to the main thread, where a dispatcher component
 * drains it during its update. Tests enqueue callbacks or coroutines, advance the game by frames
 * and compare what ran with the expected order. The later ones cover failing work, awaiting an
 * action's result, which dispatcher counts as the instance and what becomes of queued work when
 * its scene is replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/Dispatch/MainThreadDispatcher.h"
#include "tests/support/TestGame.h"

namespace {

using Core::MainThreadDispatcher;

struct DispatcherFixture : ::testing::Test {
    Testing::TestGame t;
    MainThreadDispatcher* dispatcher = nullptr;
    std::vector<std::string> ran;

    void SetUp() override {
        dispatcher = t.scene().CreateObject("Dispatcher")->AddComponent<MainThreadDispatcher>();
    }
};

TEST(Dispatcher, InstanceWithoutADispatcherNamesTheFix) {
    Testing::TestGame t;
    EXPECT_FALSE(MainThreadDispatcher::Exists());
    try {
        MainThreadDispatcher::Instance();
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("was not found in the scene"), std::string::npos) << e.what();
    }
}

TEST_F(DispatcherFixture, WorkFromAnotherThreadRunsInOrderAtTheNextUpdate) {
    std::thread worker([this] {
        // Work can be queued through the instance or through the static call. Both feed the same
        // queue, so A stays ahead of B.
        MainThreadDispatcher::Instance().Enqueue([this] { ran.push_back("A"); });
        MainThreadDispatcher::Enqueue([this] { ran.push_back("B"); });
    });
    // Joining first makes sure both actions are queued, so the empty vector shows that they wait
    // for the update and do not run on the worker.
    worker.join();
    EXPECT_TRUE(ran.empty());
    t.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B"}));
}

TEST_F(DispatcherFixture, WorkEnqueuedDuringTheDrainRunsInTheSameDrain) {
    MainThreadDispatcher::Enqueue([this] {
        ran.push_back("A");
        // C is queued while A runs and lines up behind B, which was already waiting. One frame is
        // enough for all three.
        MainThreadDispatcher::Enqueue([this] { ran.push_back("C"); });
    });
    MainThreadDispatcher::Enqueue([this] { ran.push_back("B"); });
    t.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C"}));
}

// The queue keeps its slots in a ring: work queued after the ring has turned,
// and more than it holds (some of it queued by work running in the drain),
// still runs once each, in order.
TEST_F(DispatcherFixture, OrderHoldsWhenTheQueueWrapsAndGrows) {
    std::vector<int> order, expected;
    for (int i = 0; i < 50; ++i) {
        MainThreadDispatcher::Enqueue([&order, i] { order.push_back(i); });
        expected.push_back(i);
    }
    t.Step();
    for (int i = 0; i < 100; ++i) {
        MainThreadDispatcher::Enqueue([&order, i] {
            order.push_back(100 + i);
            // The first ten actions each add one more during the drain. All 100 were queued before
            // it began, so 1000 to 1009 come after 199.
            if (i < 10) MainThreadDispatcher::Enqueue([&order, i] { order.push_back(1000 + i); });
        });
        expected.push_back(100 + i);
    }
    for (int i = 0; i < 10; ++i) expected.push_back(1000 + i);
    t.Step();
    EXPECT_EQ(order, expected);
}

// The vector is held by reference across the wait, so it must outlive the coroutine. The caller
// passes a member of the fixture.
Engine::Task twoStepRoutine(std::vector<std::string>& out) {
    out.push_back("started");
    co_await Engine::Frames(1);
    out.push_back("resumed");
}

TEST_F(DispatcherFixture, RoutineStartsAtTheNextUpdateAndRunsToItsFirstWait) {
    // The lambda returns a task instead of nothing, which makes the dispatcher run it as a
    // routine.
    MainThreadDispatcher::Enqueue([this] { return twoStepRoutine(ran); });
    t.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"started"}));
    t.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"started", "resumed"}));
}

TEST_F(DispatcherFixture, FailingActionIsLoggedAndTheQueueGoesOn) {
    Testing::LogRecorder log;
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("bad action"); });
    MainThreadDispatcher::Enqueue([this] { ran.push_back("next"); });
    t.Step();
    EXPECT_TRUE(log.HasError("bad action"));
    // The exception is caught for each action, so the one behind it still runs in the same frame.
    EXPECT_EQ(ran, (std::vector<std::string>{"next"}));
}

// Takes the action by value: a reference to the caller's temporary could dangle once the coroutine
// is suspended. The await rethrows the action's error here, where it becomes a text in out.
Engine::Task awaitAndRecord(std::function<void()> action, std::vector<std::string>& out) {
    try {
        co_await MainThreadDispatcher::EnqueueAsync(std::move(action));
        out.push_back("completed");
    } catch (const std::exception& e) {
        out.push_back(std::string("failed: ") + e.what());
    }
}

TEST_F(DispatcherFixture, EnqueueAsyncCompletesAfterTheActionOrFailsWithItsError) {
    auto ok = awaitAndRecord([this] { ran.push_back("action"); }, ran);
    auto bad = awaitAndRecord([] { throw std::runtime_error("nope"); }, ran);
    EXPECT_TRUE(ran.empty());
    t.Step(2);
    // The failing action writes nothing itself; its error arrives through the await and is
    // recorded after the first one has completed.
    EXPECT_EQ(ran, (std::vector<std::string>{"action", "completed", "failed: nope"}));
    EXPECT_TRUE(ok.Done());
    EXPECT_TRUE(bad.Done());
}

TEST_F(DispatcherFixture, EnqueueAsyncOffTheMainThreadIsRefused) {
    bool refused = false;
    std::thread worker([&] {
        // Caught inside the thread, because an exception that leaves a thread function ends the
        // program. The flag is read after the join, so the two threads do not race on it.
        try {
            MainThreadDispatcher::EnqueueAsync([] {});
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    worker.join();
    EXPECT_TRUE(refused);
}

TEST_F(DispatcherFixture, FirstDispatcherStaysTheInstanceWhenADuplicateComesAndGoes) {
    auto* duplicate = t.scene().CreateObject("Duplicate")->AddComponent<MainThreadDispatcher>();
    EXPECT_EQ(&MainThreadDispatcher::Instance(), dispatcher);
    // Removing the duplicate must not clear the instance, since it was not the registered one. The
    // instance goes away when the first dispatcher is destroyed.
    t.scene().Destroy(&duplicate->Object());
    t.Step();
    EXPECT_EQ(&MainThreadDispatcher::Instance(), dispatcher);
    t.scene().Destroy(&dispatcher->Object());
    t.Step();
    EXPECT_FALSE(MainThreadDispatcher::Exists());
}

}  // namespace

namespace {

// Work still queued when the scene goes (or posted between scenes) never runs
// in the next scene.
TEST(Dispatcher, QueuedWorkIsDroppedWithItsScene) {
    Testing::TestGame t;
    std::vector<std::string> ran;
    t.game().RegisterScene("Next", [](Engine::Scene& scene) {
        scene.CreateObject("Dispatcher")->AddComponent<MainThreadDispatcher>();
    });
    t.scene().CreateObject("Dispatcher")->AddComponent<MainThreadDispatcher>();
    MainThreadDispatcher::Enqueue([&] { ran.push_back("old scene"); });
    // Replaces the scene before a frame has drained the queue. The new scene has a dispatcher too,
    // so the old action would run there if it were kept.
    t.game().LoadSceneNow("Next");
    MainThreadDispatcher::Enqueue([&] { ran.push_back("new scene"); });
    // The second frame gives a leftover action another chance to show up in the journal.
    t.Step(2);
    EXPECT_EQ(ran, std::vector<std::string>{"new scene"});
}

}  // namespace
