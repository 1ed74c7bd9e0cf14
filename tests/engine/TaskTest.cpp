// Coroutine tasks: when each wait resumes, game-time delays under a time
// scale, worker threads, errors, and tasks of destroyed components.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "tests/engine/Probe.h"
#include "tests/support/TestGame.h"

using Engine::Task;
using Engine::Time;

namespace {

// Runs `body` from inside the Update of a probe in frame `frame`, the way
// game code starts tasks.
void StartInUpdate(Testing::TestGame& t, std::function<void()> body) {
    auto* p = t.scene().CreateObject("Starter")->AddComponent<Testing::Probe>();
    // The probe goes on updating in later frames, so the count test keeps the body to a single
    // run, in the first Update. The closure owns the body by move, because this function has
    // returned long before that Update comes.
    p->onUpdate = [p, body = std::move(body)] {
        if (p->updates == 1) body();
    };
}

}  // namespace

// The body runs in frame 1. With the condition closed, frames 2, 3 and 4 add one test each, giving
// 3. Frame 5 finds it open on the fourth test and resumes there, and the last two steps leave the
// count at 4 because a finished wait is no longer polled.
TEST(Tasks, WaitUntilIsTestedOncePerFrameStartingTheNextFrame) {
    Testing::TestGame t;
    int tests = 0, resumedInFrame = -1;
    bool open = false;
    StartInUpdate(t, [&] {
        [](int& tests, bool& open, int& resumedInFrame) -> Task {
            co_await Engine::WaitUntil([&] {
                ++tests;
                return open;
            });
            resumedInFrame = int(Time::FrameCount());
        }(tests, open, resumedInFrame);
    });
    t.Step();  // frame 1: the wait is registered, not tested
    EXPECT_EQ(tests, 0);
    t.Step(3);
    EXPECT_EQ(tests, 3);
    open = true;
    t.Step();
    EXPECT_EQ(resumedInFrame, 5);
    t.Step(2);
    EXPECT_EQ(tests, 4);
}

// A condition that holds from the start must not let the coroutine run straight through: code
// after the wait can count on being in a later frame than the code before it.
TEST(Tasks, AlreadyTrueConditionStillWaitsOneFrame) {
    Testing::TestGame t;
    bool resumed = false;
    StartInUpdate(t, [&] {
        [](bool& resumed) -> Task {
            co_await Engine::WaitUntil([] { return true; });
            resumed = true;
        }(resumed);
    });
    t.Step();
    EXPECT_FALSE(resumed);
    t.Step();
    EXPECT_TRUE(resumed);
}

TEST(Tasks, DelayCountsGameTimeUnderTheTimeScale) {
    Testing::TestGame t;
    Time::SetTimeScale(1.6f);
    // The -1 marks a time not yet taken. If the delay had not ended within the 200 steps, endReal
    // would still be -1 and the assertion below would stop the test before the differences are
    // computed from it.
    int64_t startReal = -1, endReal = -1, startGame = -1, endGame = -1;
    StartInUpdate(t, [&] {
        startReal = Time::RealTicks();
        startGame = Time::GameTicks();
        [](int64_t& endReal, int64_t& endGame) -> Task {
            co_await Engine::Delay(3000);
            endReal = Time::RealTicks();
            endGame = Time::GameTicks();
        }(endReal, endGame);
    });
    t.Step(200);
    ASSERT_GE(endReal, 0);
    // 3000 ms of game time at 1.6 is 1875 ms of real time; the wait ends on
    // the first frame at or past it.
    const int64_t real = endReal - startReal, game = endGame - startGame;
    EXPECT_GE(real, 1875 * Time::kTicksPerMs);
    // Waits end on frame boundaries, so the delay may overshoot, but by less than one frame of
    // real time. A whole frame more would mean that it resumed a frame late.
    EXPECT_LT(real, 1875 * Time::kTicksPerMs + Time::kVirtualFrameTicks);
    EXPECT_GE(game, 3000 * Time::kTicksPerMs);
    EXPECT_LT(game, 3000 * Time::kTicksPerMs + 16000);
}

// The task starts in the Update of frame 1 and resumes at the end of that same frame, behind the
// LateUpdate hooks. Frames(3) awaited from there passes frames 2 and 3 and resumes in 4, so the
// frame in which the wait begins is not counted.
TEST(Tasks, FramesCountsFrameUpdatesAndEndOfFrameIsTheSameFrame) {
    Testing::TestGame t;
    std::vector<std::string> order;
    int64_t framesDone = -1, endFrame = -1;
    auto* late = t.scene().CreateObject("Late")->AddComponent<Testing::Probe>();
    // This adds a line in each frame, so the list keeps growing. The checks read just the first
    // two entries, which both belong to frame 1.
    late->onLateUpdate = [&] { order.push_back("LateUpdate " + std::to_string(Time::FrameCount())); };
    StartInUpdate(t, [&] {
        [](int64_t& framesDone, int64_t& endFrame, std::vector<std::string>& order) -> Task {
            co_await Engine::EndOfFrame();
            endFrame = Time::FrameCount();
            order.push_back("EndOfFrame " + std::to_string(endFrame));
            co_await Engine::Frames(3);
            framesDone = Time::FrameCount();
        }(framesDone, endFrame, order);
    });
    t.Step(5);
    EXPECT_EQ(endFrame, 1);
    EXPECT_EQ(order[0], "LateUpdate 1");
    EXPECT_EQ(order[1], "EndOfFrame 1");
    EXPECT_EQ(framesDone, 4);
}

TEST(Tasks, RunOnWorkerReturnsTheResultOnTheMainThread) {
    Testing::TestGame t;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id workerThread, resumedThread;
    int result = 0;
    std::string error;
    StartInUpdate(t, [&] {
        // Captureless: a coroutine lambda's captures die with the temporary.
        [](int& result, std::thread::id& workerThread, std::thread::id& resumedThread, std::string& error) -> Task {
            // The worker writes workerThread through a reference to a local of the test, which is
            // still alive because the test keeps stepping until the coroutine is done.
            result = co_await Engine::RunOnWorker([&workerThread] {
                workerThread = std::this_thread::get_id();
                return 42;
            });
            resumedThread = std::this_thread::get_id();
            try {
                // The exception is thrown on the worker but has to surface at this co_await,
                // inside the coroutine's own try block.
                co_await Engine::RunOnWorker([] { throw std::runtime_error("worker broke"); });
            } catch (const std::runtime_error& e) {
                error = e.what();
            }
        }(result, workerThread, resumedThread, error);
    });
    // The workers take real time while the frames are virtual, so the loop sleeps a little between
    // steps. Setting error is the last thing the coroutine does, which makes it the signal to
    // stop; the limit of 1000 rounds keeps a lost result from hanging the test.
    for (int i = 0; i < 1000 && error.empty(); ++i) {
        t.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(result, 42);
    EXPECT_NE(workerThread, mainThread);
    EXPECT_EQ(resumedThread, mainThread);
    EXPECT_EQ(error, "worker broke");
    EXPECT_TRUE(t.game().GetScheduler().Workers().empty());  // finished workers are joined
}

namespace {
// A task runs at once up to its first wait. Without the wait it has therefore already failed when
// the caller receives it; with the wait it fails a frame later, while the caller is suspended on
// it.
Task Fails(bool waitFirst) {
    if (waitFirst) co_await Engine::Frames(1);
    throw std::runtime_error("inner failed");
}
}  // namespace

TEST(Tasks, AwaitingATaskThatThrowsRethrowsItsError) {
    Testing::TestGame t;
    Testing::LogRecorder log;
    std::vector<std::string> caught;
    StartInUpdate(t, [&] {
        [](std::vector<std::string>& caught) -> Task {
            // Both ways of failing go through the same await: the first error is caught in frame 1
            // without a suspension, the second in frame 2 after one.
            for (bool waitFirst : {false, true}) {
                try {
                    co_await Fails(waitFirst);
                } catch (const std::runtime_error& e) {
                    caught.push_back(e.what());
                }
            }
        }(caught);
    });
    t.Step(4);
    EXPECT_EQ(caught, (std::vector<std::string>{"inner failed", "inner failed"}));
    EXPECT_TRUE(log.errors.empty());  // handled by the awaiting task, so not logged
}

TEST(Tasks, AnEscapingErrorIsLoggedWithItsMessageAndTheGameGoesOn) {
    Testing::TestGame t;
    Testing::LogRecorder log;
    int ticks = 0;
    StartInUpdate(t, [&] {
        []() -> Task {
            co_await Engine::Frames(1);
            throw std::runtime_error("state exploded");
        }();
        [](int& ticks) -> Task {
            for (;;) {
                co_await Engine::Frames(1);
                ++ticks;
            }
        }(ticks);
    });
    t.Step(5);
    EXPECT_TRUE(log.HasError("state exploded"));
    // The loop starts in frame 1 and ticks in frames 2 to 5, which makes 4. The other task throws
    // in frame 2, so a full count shows that its error stopped neither the frame nor the tasks
    // beside it.
    EXPECT_EQ(ticks, 4);

    // Held in a field instead of dropped: reported when the holder lets go.
    log.Clear();
    {
        Task held = Fails(false);
        // No step is needed before this check, because the throw comes before any wait.
        EXPECT_TRUE(held.Failed());
    }
    EXPECT_TRUE(log.HasError("inner failed"));
}

TEST(Tasks, AWaitConditionThatThrowsEndsTheTaskWithThatError) {
    Testing::TestGame t;
    Testing::LogRecorder log;
    bool after = false;
    StartInUpdate(t, [&] {
        [](bool& after) -> Task {
            // The return type is spelled out because a body that only throws would be deduced as
            // void, which is no condition.
            co_await Engine::WaitUntil([]() -> bool { throw std::logic_error("bad predicate"); });
            after = true;
        }(after);
    });
    t.Step(3);
    EXPECT_FALSE(after);
    EXPECT_TRUE(log.HasError("bad predicate"));
}

namespace {
// Kept outside the component so that it can still be read after the component is destroyed. It
// carries over between tests, so each test that uses it sets it to 0 first.
int g_resumes = 0;

// Starts one task of each kind that could outlive its component: a polled condition, a timed
// delay, a wait on a child task, and a task held in a field. Each coroutine frame keeps the this
// pointer, so a resume after the destroy would work on a dead object.
class Waiter : public Engine::Component {
public:
    bool ready = false;
    int64_t delayMs = 100;
    void Start() override {
        untilReady();
        afterDelay();
        viaChild();
        // The same coroutine as the first call, but owned by the component rather than dropped, so
        // both kinds of ownership are covered.
        _held = untilReady();
    }

private:
    Engine::Task untilReady() {
        co_await Engine::WaitUntil([this] { return ready; });  // reads the component
        ++g_resumes;
    }
    Engine::Task afterDelay() {
        co_await Engine::Delay(delayMs);
        ++g_resumes;
    }
    Engine::Task viaChild() {
        // The child is not a member and knows nothing of the component; the outer coroutine
        // waiting on it does.
        co_await []() -> Task { co_await Engine::Frames(20); }();
        ++g_resumes;
    }
    Engine::Task _held;
};
}  // namespace

TEST(Tasks, MemberCoroutinesOfADestroyedComponentNeverResume) {
    Testing::TestGame t;
    g_resumes = 0;
    auto* w = t.scene().CreateObject("Waiter")->AddComponent<Waiter>();
    t.Step(2);
    // Without this check the final count of zero would also pass if no wait had ever been
    // registered.
    EXPECT_GT(t.game().GetScheduler().PendingWaits(), 0u);
    t.scene().Destroy(&w->Object());
    t.Step();
    // The waits come due after the component is gone (freed memory under
    // the sanitizer build if anything touched it).
    t.StepGameMs(500);
    EXPECT_EQ(g_resumes, 0);
    // ready stays false, so the condition waits could not have finished by themselves; zero means
    // that they were removed.
    EXPECT_EQ(t.game().GetScheduler().PendingWaits(), 0u);
}

TEST(Tasks, SceneUnloadCancelsTheTasksOfItsComponents) {
    Testing::TestGame t;
    g_resumes = 0;
    t.scene().CreateObject("Waiter")->AddComponent<Waiter>()->ready = false;
    t.Step(2);
    // The other scene is empty, so no new component adds waits or resumes to the counts checked
    // below.
    t.game().RegisterScene("Other", [](Engine::Scene&) {});
    t.game().LoadScene("Other");
    t.Step();
    t.StepGameMs(500);
    EXPECT_EQ(g_resumes, 0);
    EXPECT_EQ(t.game().GetScheduler().PendingWaits(), 0u);
}

TEST(Tasks, NamedLambdasCapturingByValueKeepWhatTheyCaptured) {
    Testing::TestGame t;
    auto model = std::make_shared<int>(7);
    std::weak_ptr<int> watch = model;
    int seen = 0;
    // Capturing by reference matters here: the starter probe keeps this closure, and a copy of the
    // pointer in it would hold the use count above 1.
    StartInUpdate(t, [&] {
        [](std::shared_ptr<int> model, int& seen) -> Task {
            auto ready = [model] { return *model == 7; };
            co_await Engine::WaitUntil(ready);
            auto read = [model] { return *model; };
            seen = co_await Engine::RunOnWorker(read);
        }(model, seen);
    });
    for (int i = 0; i < 500 && seen == 0; ++i) {
        t.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(watch.use_count(), 1);  // every copy released exactly once
    model.reset();
    EXPECT_TRUE(watch.expired());
}

namespace {
// Counts live coroutine frames. As a local of a coroutine it is destroyed when the coroutine ends
// or when its suspended frame is destroyed.
struct FrameAlive {
    int* frames;
    explicit FrameAlive(int* f) : frames(f) { ++*frames; }
    ~FrameAlive() { --*frames; }
};

class Holder : public Engine::Component {
public:
    // Must be set before Start runs, since the coroutine counts through it immediately.
    int* frames = nullptr;
    void Start() override { _task = waitForever(); }

private:
    Engine::Task waitForever() {
        FrameAlive alive(frames);
        // The condition is never true, so the count can only drop if the suspended frame itself is
        // destroyed.
        co_await Engine::WaitUntil([] { return false; });
    }
    Engine::Task _task;
};
}  // namespace

TEST(Tasks, ATaskHeldByADestroyedComponentIsFreedWithIt) {
    Testing::TestGame t;
    int frames = 0;
    t.scene().BeginBuild();
    t.scene().CreateObject("Holder")->AddComponent<Holder>()->frames = &frames;
    t.scene().EndBuild();
    t.Step(2);
    EXPECT_EQ(frames, 1);
    t.scene().Destroy(t.scene().Find("Holder"));
    t.Step();
    EXPECT_EQ(frames, 0);  // not kept until the game ends
    t.Step(2);
    EXPECT_EQ(t.game().GetScheduler().PendingWaits(), 0u);
}
