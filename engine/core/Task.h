// Coroutine tasks resumed by the frame loop.
//
//   Task Foo() {
//       co_await Delay(500);                     // 500 ms of game time
//       co_await WaitUntil([&] { return ok; });  // tested once per frame update
//       co_await Frames(2);                      // two frame updates
//       co_await EndOfFrame();                   // after this frame's rendering
//       int n = co_await RunOnWorker([] { return 42; });  // on a worker thread
//       co_await OtherTask();                    // until it completes
//   }
//
// A task runs eagerly up to its first wait. Every wait registered during frame
// N is first looked at during frame N+1 (end-of-frame waits: the end of the
// same frame), and coroutines only resume from the frame loop, never inline.
//
// Ownership: dropping a Task that has not finished hands it to the scheduler
// (fire-and-forget). A coroutine that is a member function of a component (or
// takes a component as its first parameter) is bound to that component: once
// the component is destroyed the task is never resumed again and its frame is
// freed. An exception that leaves a task ends that task only; if nobody awaits
// it, it is logged as an error and the game goes on.
//
// A coroutine lambda should not capture: the captures live in the lambda
// object, which is usually a temporary gone after the first wait. Pass what
// it needs as parameters instead:  [](Model& m) -> Task { ... }(model);
//
// Compiler caveat (g++ 12): a lambda temporary inside a co_await expression
// is destroyed twice. WaitUntil and RunOnWorker refuse, at compile time, a
// temporary lambda whose captures have destructors; name such a lambda first.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Scene.h"

namespace Engine {

class Task;
class Scheduler;

namespace detail {

struct TaskPromise;
using TaskHandle = std::coroutine_handle<TaskPromise>;

// Coroutine frames come from per-thread free lists of a few sizes, so the
// tasks a flow starts every round reuse the frames of the last round instead
// of going to the heap each time.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;

// A component type. Checks completeness first: inside a coroutine lambda the
// lambda's own type is still incomplete and is_base_of would not compile.
template <class T>
concept IsComponent = requires { sizeof(T); } && std::is_base_of_v<Component, T>;

struct TaskPromise {
    std::coroutine_handle<> continuation;  // the task awaiting this one
    TaskPromise* parent = nullptr;
    AliveTokenPtr owner;
    std::exception_ptr error;
    bool done = false;
    bool detached = false;
    bool observed = false;
    uint64_t waitId = 0;

    TaskPromise() = default;
    template <class Self, class... A>
        requires IsComponent<std::remove_cvref_t<Self>>
    TaskPromise(Self& self, A&&...) : owner(self.Token()) {}
    template <class Self, class... A>
        requires IsComponent<std::remove_cvref_t<Self>>
    TaskPromise(Self* self, A&&...) : owner(self ? self->Token() : nullptr) {}
    template <class First, class... A>
        requires(!IsComponent<std::remove_cvref_t<First>> &&
                 !IsComponent<std::remove_pointer_t<std::remove_cvref_t<First>>>)
    TaskPromise(First&&, A&&...) {}
    ~TaskPromise();

    static void* operator new(std::size_t size) { return AllocateFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeFrame(frame, size); }

    Task get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
#ifdef __EMSCRIPTEN__
        // WebAssembly without tail calls cannot hand over to the awaiting
        // task as a tail call: it is resumed from here instead.
        void await_suspend(TaskHandle h) noexcept { Next(h).resume(); }
#else
        std::coroutine_handle<> await_suspend(TaskHandle h) noexcept { return Next(h); }
#endif
        // Marks the task done; the task to go on with (the awaiting one, or none).
        static std::coroutine_handle<> Next(TaskHandle h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    // True when this task or one that awaits it belongs to a destroyed component.
    bool Cancelled() const;
};

// What a suspended coroutine waits for.
struct Wait {
    enum class Kind { Until, Delay, Frames, EndOfFrame, Worker } kind = Kind::Until;
    TaskHandle handle;
    std::function<bool()> predicate;
    int64_t targetTicks = 0;
    int framesLeft = 0;
    std::shared_ptr<std::atomic<bool>> workerDone;
    std::exception_ptr* errorSlot = nullptr;  // where a failing predicate's error goes
};

}  // namespace detail

class Task {
public:
    using promise_type = detail::TaskPromise;

    Task() = default;
    explicit Task(detail::TaskHandle h) : _h(h) {}
    Task(Task&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Task& operator=(Task&& o) noexcept;
    ~Task();

    bool Valid() const { return static_cast<bool>(_h); }
    bool Done() const { return !_h || _h.promise().done; }
    bool Failed() const { return _h && _h.promise().error != nullptr; }
    // The error that ended the task, if any; reading it counts as handling it.
    std::exception_ptr Error() const;
    // Hands the task to the scheduler (as dropping it does).
    void Detach();

    struct Awaiter {
        detail::TaskHandle child;
        bool await_ready() const noexcept { return !child || child.promise().done; }
        void await_suspend(detail::TaskHandle parent) noexcept;
        void await_resume();
        ~Awaiter();
    };
    Awaiter operator co_await() && noexcept { return Awaiter{std::exchange(_h, {})}; }

private:
    detail::TaskHandle _h;
};

namespace detail {
// g++ 12 destroys a temporary lambda written inside a co_await expression
// twice, so one that captures by value something with a destructor
// (shared_ptr, std::function, string) corrupts what it captured. Captures by
// reference or pointer ([this], [&]) are safe; otherwise name the lambda
// first:  auto ready = [model] { ... };  co_await WaitUntil(ready);
template <class F>
inline constexpr bool kSafeInCoAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
}  // namespace detail

// Awaitables. Each suspends the current task until the frame loop resumes it.
struct WaitUntil {
    std::function<bool()> predicate;
    std::exception_ptr error;
    template <class F>
        requires std::is_invocable_r_v<bool, F&>
    explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {
        static_assert(detail::kSafeInCoAwait<F>,
                      "a temporary lambda that captures objects with destructors by value is destroyed twice "
                      "inside co_await by g++ 12: name the lambda first (see engine/core/Task.h)");
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::TaskHandle h);
    void await_resume() {
        if (error) std::rethrow_exception(error);
    }
};

struct Delay {
    int64_t ms;
    explicit Delay(int64_t milliseconds) : ms(milliseconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::TaskHandle h);
    void await_resume() const noexcept {}
};

struct Frames {
    int count;
    explicit Frames(int n = 1) : count(n) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::TaskHandle h);
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::TaskHandle h);
    void await_resume() const noexcept {}
};

namespace detail {
void SubmitWorker(TaskHandle h, std::function<void()> work, std::shared_ptr<std::atomic<bool>> done);
}

// Runs fn on a worker thread; the awaiting task resumes on the main thread
// with fn's result (or its exception).
template <class F>
struct RunOnWorkerAwaiter {
    using R = std::invoke_result_t<F>;
    F fn;
    std::shared_ptr<std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>> result =
        std::make_shared<std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>>();
    std::shared_ptr<std::exception_ptr> error = std::make_shared<std::exception_ptr>();

    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::TaskHandle h) {
        auto done = std::make_shared<std::atomic<bool>>(false);
        detail::SubmitWorker(
            h,
            [f = std::move(fn), result = result, error = error] {
                try {
                    if constexpr (std::is_void_v<R>) {
                        f();
                        *result = true;
                    } else {
                        *result = f();
                    }
                } catch (...) {
                    *error = std::current_exception();
                }
            },
            done);
    }
    R await_resume() {
        if (*error) std::rethrow_exception(*error);
        if constexpr (!std::is_void_v<R>) return std::move(**result);
    }
};
template <class F>
RunOnWorkerAwaiter<std::decay_t<F>> RunOnWorker(F&& fn) {
    static_assert(detail::kSafeInCoAwait<F>,
                  "a temporary lambda that captures objects with destructors by value is destroyed twice "
                  "inside co_await by g++ 12: name the lambda first (see engine/core/Task.h)");
    return {std::forward<F>(fn)};
}

// Drives the waits of all tasks. One per Game; the frame loop calls the two
// resume phases.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    static Scheduler& Current();
    static bool HasCurrent();

    uint64_t Add(detail::Wait wait);
    void Cancel(uint64_t id);
    void Adopt(detail::TaskHandle h);
    void Release(detail::TaskHandle h);

    // Resumes the frame waits (until, delay, frames, worker) registered before this frame.
    void ResumeFrameWaits();
    // Resumes the end-of-frame waits registered before this phase.
    void ResumeEndOfFrame();

    size_t PendingWaits() const;
    void JoinWorkers();
    std::vector<std::thread>& Workers() { return _workers; }
    // Starts a worker thread; it is joined once `done` is set (or at the end).
    void StartWorker(std::function<void()> work, std::shared_ptr<std::atomic<bool>> done);

private:
    struct Entry {
        uint64_t id;
        int64_t frame;
        detail::Wait wait;
    };
    void Resume(detail::Wait& w);
    void JoinFinishedWorkers();
    // Brings in the waits added while a resume phase ran.
    void EndPhase();
    // The waits, oldest first. While a resume phase walks them (and a wait's
    // predicate may be running), new waits go to _incoming instead, so an
    // entry never moves under the walk; the phase appends them when it ends.
    // Both keep their capacity, so waiting allocates nothing once they grew.
    std::vector<Entry> _entries;
    std::vector<Entry> _incoming;
    bool _resuming = false;
    std::vector<detail::TaskHandle> _adopted;
    std::vector<std::thread> _workers;
    std::vector<std::shared_ptr<std::atomic<bool>>> _workerDone;  // parallel to _workers
    uint64_t _nextId = 1;
};

}  // namespace Engine
