#include "foundation/Dispatch/MainThreadDispatcher.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/Errors.h"
#include "engine/Log.h"

namespace Core {

std::atomic<MainThreadDispatcher*> MainThreadDispatcher::s_instance{nullptr};
std::atomic<std::thread::id> MainThreadDispatcher::s_mainThread{};

std::recursive_mutex& MainThreadDispatcher::lock() {
    static std::recursive_mutex m;
    return m;
}

std::deque<MainThreadDispatcher::WorkItem>& MainThreadDispatcher::queue() {
    static std::deque<WorkItem> q;
    return q;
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
    queue().push_back(std::move(item));
}

void MainThreadDispatcher::Enqueue(Action action) {
    push([action = std::move(action)](MainThreadDispatcher& d) { d.runAction(action); });
}

void MainThreadDispatcher::Enqueue(Routine routine) {
    push([routine = std::move(routine)](MainThreadDispatcher& d) { d.runRoutine(routine); });
}

namespace {
struct Completion {
    bool done = false;
    std::exception_ptr error;
};

Engine::Task awaitCompletion(std::shared_ptr<Completion> completion) {
    auto done = [completion] { return completion->done; };  // named: see engine/Task.h
    co_await Engine::WaitUntil(done);
    if (completion->error) std::rethrow_exception(completion->error);
}
}  // namespace

Engine::Task MainThreadDispatcher::EnqueueAsync(Action action) {
    const std::thread::id mainThread = s_mainThread.load();
    if (mainThread != std::thread::id() && mainThread != std::this_thread::get_id())
        throw std::logic_error(
            "MainThreadDispatcher::EnqueueAsync is for the main thread; use Enqueue from other threads");
    auto completion = std::make_shared<Completion>();
    Enqueue([action = std::move(action), completion] {
        try {
            action();
        } catch (...) {
            completion->error = std::current_exception();
        }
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
    if (s_instance.compare_exchange_strong(none, this)) dropQueued();
}

void MainThreadDispatcher::dropQueued() {
    std::deque<WorkItem> dropped;
    {
        std::lock_guard<std::recursive_mutex> guard(lock());
        dropped.swap(queue());
    }
}

void MainThreadDispatcher::Update() {
    std::lock_guard<std::recursive_mutex> guard(lock());
    while (!queue().empty()) {
        WorkItem item = std::move(queue().front());
        queue().pop_front();
        item(*this);
    }
}

// Only the instance clears itself: removing a duplicate must not make the
// live dispatcher unreachable.
// The queue goes with the scene of the instance.
void MainThreadDispatcher::OnDestroy() {
    MainThreadDispatcher* self = this;
    if (s_instance.compare_exchange_strong(self, nullptr)) dropQueued();
}

MainThreadDispatcher::~MainThreadDispatcher() { OnDestroy(); }

Engine::Task MainThreadDispatcher::runAction(Action action) {
    action();
    co_await Engine::Frames(1);
}

Engine::Task MainThreadDispatcher::runRoutine(Routine routine) { co_await routine(); }

}  // namespace Core
