/*
 * Turns posted callables into WorkItems on one process-wide ring, which Update empties by starting
 * each item as a coroutine. Pushes, pops and drops happen under the shared lock, while the
 * instance pointer and main thread id are atomics read without it. Awake claims the instance and
 * OnDestroy gives it up, each discarding queued work when it succeeds. EnqueueAsync adds a shared
 * completion record on top of the same queue.
 */
#include "foundation/Dispatch/MainThreadDispatcher.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Core {

std::atomic<MainThreadDispatcher*> MainThreadDispatcher::s_instance{nullptr};
std::atomic<std::thread::id> MainThreadDispatcher::s_mainThread{};

// A local static is built on first use, so a post made during static initialisation finds the
// mutex ready.
std::recursive_mutex& MainThreadDispatcher::lock() {
    static std::recursive_mutex m;
    return m;
}

MainThreadDispatcher::WorkQueue& MainThreadDispatcher::queue() {
    static WorkQueue q;
    return q;
}

namespace {
// Room for a busy frame's posts; a busier one grows the ring once.
constexpr size_t kKeptSlots = 64;
}  // namespace

// Growing unwraps the ring, oldest item first, and restarts it at slot 0. With 4 slots, _head 3
// and _count 2, the items in slots 3 and 0 move to 0 and 1.
void MainThreadDispatcher::WorkQueue::Reserve(size_t slots) {
    if (slots <= _slots.size()) return;
    std::vector<WorkItem> grown(slots);
    for (size_t i = 0; i < _count; ++i) grown[i] = std::move(_slots[(_head + i) % _slots.size()]);
    _slots.swap(grown);
    _head = 0;
}

void MainThreadDispatcher::WorkQueue::Push(WorkItem&& item) {
    // This also catches a ring without slots, where the modulo below would divide by zero: 0 slots
    // grow to 64, and a full 64 to 128.
    if (_count == _slots.size()) Reserve(std::max(kKeptSlots, _slots.size() * 2));
    _slots[(_head + _count) % _slots.size()] = std::move(item);
    ++_count;
}

// The caller must check Empty first: with nothing queued, _count would wrap round to a huge value.
MainThreadDispatcher::WorkItem MainThreadDispatcher::WorkQueue::Pop() {
    WorkItem item = std::move(_slots[_head]);
    _head = (_head + 1) % _slots.size();
    --_count;
    return item;
}

void MainThreadDispatcher::WorkQueue::Swap(WorkQueue& other) noexcept {
    _slots.swap(other._slots);
    std::swap(_head, other._head);
    std::swap(_count, other._count);
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    MainThreadDispatcher* current = s_instance.load();
    if (!current)
        throw Engine::NullReferenceError(
            "The MainThreadDispatcher object was not found in the scene. Add an object with a "
            "MainThreadDispatcher component to the scene.");
    return *current;
}

bool MainThreadDispatcher::Exists() { return s_instance.load() != nullptr; }

void MainThreadDispatcher::push(WorkItem item) {
    std::lock_guard<std::recursive_mutex> guard(lock());
    queue().Push(std::move(item));
}

void MainThreadDispatcher::Enqueue(Action action) {
    WorkItem item;
    item.action = std::move(action);
    push(std::move(item));
}

void MainThreadDispatcher::Enqueue(Routine routine) {
    WorkItem item;
    if (routine) item.start = [routine = std::move(routine)](Engine::Task& task) mutable { task = routine(); };
    push(std::move(item));
}

namespace {
struct Completion {
    bool done = false;
    std::exception_ptr error;
};

Engine::Task awaitCompletion(std::shared_ptr<Completion> completion) {
    auto done = [completion] { return completion->done; };  // named: see engine/core/Task.h
    co_await Engine::WaitUntil(done);
    if (completion->error) std::rethrow_exception(completion->error);
}
}  // namespace

Engine::Task MainThreadDispatcher::EnqueueAsync(Action action) {
    const std::thread::id mainThread = s_mainThread.load();
    if (mainThread != std::thread::id() && mainThread != std::this_thread::get_id())
        throw std::logic_error(
            "MainThreadDispatcher::EnqueueAsync is for the main thread; use Enqueue from other threads");
    // Shared by the queued lambda and the waiting task, so the record lives until both have let go
    // of it.
    auto completion = std::make_shared<Completion>();
    Enqueue([action = std::move(action), completion] {
        try {
            action();
        } catch (...) {
            // Kept for awaitCompletion to rethrow, so the error reaches whoever awaits the task
            // and does not escape into the drain.
            completion->error = std::current_exception();
        }
        // Set after a failure too, or the wait would go on after an action that threw.
        completion->done = true;
    });
    return awaitCompletion(completion);
}

// Work left from a scene that has gone (posted after its dispatcher was
// destroyed) would call into objects that no longer exist: a new instance
// starts with an empty queue.
void MainThreadDispatcher::Awake() {
    s_mainThread.store(std::this_thread::get_id());
    MainThreadDispatcher* none = nullptr;
    // The exchange succeeds only while no instance is set, so a duplicate's Awake leaves the live
    // dispatcher's queue alone.
    if (s_instance.compare_exchange_strong(none, this)) {
        dropQueued();
        std::lock_guard<std::recursive_mutex> guard(lock());
        // dropQueued swapped the slots away, so the ring gets its room back here instead of at the
        // first post.
        queue().Reserve(kKeptSlots);
    }
}

// The dropped work is destroyed outside the lock (what it holds may post).
void MainThreadDispatcher::dropQueued() {
    WorkQueue dropped;
    {
        std::lock_guard<std::recursive_mutex> guard(lock());
        dropped.Swap(queue());
    }
}

void MainThreadDispatcher::Update() {
    std::lock_guard<std::recursive_mutex> guard(lock());
    // Emptiness is tested again after each item, which is how work enqueued by an item joins this
    // drain; posts from other threads wait for the lock until it ends.
    while (!queue().Empty()) {
        // Moved out before it runs, because a post made by the item may grow the ring and relocate
        // its slots.
        WorkItem item = queue().Pop();
        if (item.start) runRoutine(std::move(item.start));
        else runAction(std::move(item.action));
    }
}

// Only the instance clears itself: removing a duplicate must not make the
// live dispatcher unreachable.
// The queue goes with the scene of the instance.
void MainThreadDispatcher::OnDestroy() {
    MainThreadDispatcher* self = this;
    if (s_instance.compare_exchange_strong(self, nullptr)) dropQueued();
}

// After an earlier OnDestroy the exchange fails, so a newer instance's queue is not dropped.
MainThreadDispatcher::~MainThreadDispatcher() { OnDestroy(); }

Engine::Task MainThreadDispatcher::runAction(ActionFn action) {
    action();
    co_await Engine::Frames(1);
}

// The start callable is held in this coroutine's frame, so a lambda routine's captures last across
// the waits of the task it made.
Engine::Task MainThreadDispatcher::runRoutine(StartFn start) {
    Engine::Task task;
    start(task);
    co_await std::move(task);
}

}  // namespace Core
