#include "engine/core/Task.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
Scheduler* g_current = nullptr;

void LogTaskError(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Error("Task failed: {}", ex.what());
    } catch (...) {
        Log::Error("Task failed: unknown exception");
    }
}
// Tests a frame wait once; a throwing predicate ends the wait with its error.
bool WaitIsOver(detail::Wait& w) {
    switch (w.kind) {
        case detail::Wait::Kind::Until:
            try {
                return w.predicate();
            } catch (...) {
                if (w.errorSlot) *w.errorSlot = std::current_exception();
                return true;
            }
        case detail::Wait::Kind::Delay: return Time::GameTicks() >= w.targetTicks;
        case detail::Wait::Kind::Frames: return --w.framesLeft <= 0;
        case detail::Wait::Kind::Worker: return w.workerDone->load(std::memory_order_acquire);
        case detail::Wait::Kind::EndOfFrame: return false;
    }
    return false;
}
}  // namespace

namespace detail {

namespace {
// Frames are rounded up to a multiple of kFrameGrain; sizes up to
// kPooledClasses grains go back to a free list when freed. The lists are
// plain data that is never torn down, so a frame freed late in the exit
// still has a home; a lock keeps a task made on a worker safe.
constexpr std::size_t kFrameGrain = 64;
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kPooledClasses = 0;  // the sanitizer must see every frame freed
#else
constexpr std::size_t kPooledClasses = 32;
#endif
constexpr std::size_t kSpareFrames = 3;

struct FrameNode {
    FrameNode* next;
};
struct FramePool {
    std::mutex lock;
    FrameNode* heads[kPooledClasses + 1] = {};
};
FramePool g_framePool;

std::size_t GrainsOf(std::size_t size) { return (size + kFrameGrain - 1) / kFrameGrain; }
}  // namespace

void* AllocateFrame(std::size_t size) {
    const std::size_t grains = GrainsOf(size);
    if (grains == 0 || grains > kPooledClasses) return ::operator new(size);
    std::lock_guard<std::mutex> guard(g_framePool.lock);
    FrameNode*& head = g_framePool.heads[grains - 1];
    if (!head) {
        // A list runs dry when more tasks of a size are alive at once than
        // ever before: it takes a few spare frames in the same block, so the
        // next peaks find them instead of allocating in the middle of play.
        const std::size_t bytes = grains * kFrameGrain;
        auto* block = static_cast<char*>(::operator new(bytes * (kSpareFrames + 1)));
        for (std::size_t i = 1; i <= kSpareFrames; ++i) {
            auto* node = reinterpret_cast<FrameNode*>(block + i * bytes);
            node->next = head;
            head = node;
        }
        return block;
    }
    return std::exchange(head, head->next);
}

void FreeFrame(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t grains = GrainsOf(size);
    if (grains == 0 || grains > kPooledClasses) return ::operator delete(frame);
    auto* node = static_cast<FrameNode*>(frame);
    std::lock_guard<std::mutex> guard(g_framePool.lock);
    FrameNode*& head = g_framePool.heads[grains - 1];
    node->next = head;
    head = node;
}

TaskPromise::~TaskPromise() {
    if (waitId && g_current) g_current->Cancel(waitId);
}

Task TaskPromise::get_return_object() { return Task(TaskHandle::from_promise(*this)); }

bool TaskPromise::Cancelled() const {
    for (const TaskPromise* p = this; p; p = p->parent)
        if (p->owner && !p->owner->alive) return true;
    return false;
}

std::coroutine_handle<> TaskPromise::FinalAwaiter::Next(TaskHandle h) noexcept {
    auto& p = h.promise();
    p.done = true;
    if (p.continuation) return p.continuation;
    if (p.detached) {
        if (p.error) LogTaskError(p.error);
        if (g_current) g_current->Release(h);
        h.destroy();
    }
    return std::noop_coroutine();
}

void SubmitWorker(TaskHandle h, std::function<void()> work, std::shared_ptr<std::atomic<bool>> done) {
    auto& s = Scheduler::Current();
    Wait w;
    w.kind = Wait::Kind::Worker;
    w.handle = h;
    w.workerDone = done;
    h.promise().waitId = s.Add(std::move(w));
    s.StartWorker(std::move(work), std::move(done));
}

}  // namespace detail

// ---- Task ------------------------------------------------------------------

Task& Task::operator=(Task&& o) noexcept {
    if (this != &o) {
        this->~Task();
        _h = std::exchange(o._h, {});
    }
    return *this;
}

Task::~Task() {
    if (!_h) return;
    auto& p = _h.promise();
    if (p.done) {
        if (p.error && !p.observed) LogTaskError(p.error);
        _h.destroy();
    } else {
        Detach();
    }
    _h = {};
}

std::exception_ptr Task::Error() const {
    if (!_h) return nullptr;
    _h.promise().observed = true;
    return _h.promise().error;
}

void Task::Detach() {
    if (!_h) return;
    auto h = std::exchange(_h, {});
    if (h.promise().done) {
        if (h.promise().error && !h.promise().observed) LogTaskError(h.promise().error);
        h.destroy();
        return;
    }
    if (h.promise().Cancelled()) {
        // Its component is gone, so nothing will resume it: free it now
        // rather than keep it until the game ends.
        h.destroy();
        return;
    }
    h.promise().detached = true;
    if (Scheduler::HasCurrent()) Scheduler::Current().Adopt(h);
}

void Task::Awaiter::await_suspend(detail::TaskHandle parent) noexcept {
    child.promise().continuation = parent;
    child.promise().parent = &parent.promise();
}

void Task::Awaiter::await_resume() {
    if (!child) return;
    auto& p = child.promise();
    p.observed = true;
    if (p.error) std::rethrow_exception(p.error);
}

Task::Awaiter::~Awaiter() {
    if (child) child.destroy();
}

// ---- Awaitables ------------------------------------------------------------

void WaitUntil::await_suspend(detail::TaskHandle h) {
    detail::Wait w;
    w.kind = detail::Wait::Kind::Until;
    w.handle = h;
    w.predicate = std::move(predicate);  // the awaiter is done with it
    w.errorSlot = &error;
    h.promise().waitId = Scheduler::Current().Add(std::move(w));
}

void Delay::await_suspend(detail::TaskHandle h) {
    detail::Wait w;
    w.kind = detail::Wait::Kind::Delay;
    w.handle = h;
    w.targetTicks = Time::GameTicks() + ms * Time::kTicksPerMs;
    h.promise().waitId = Scheduler::Current().Add(std::move(w));
}

void Frames::await_suspend(detail::TaskHandle h) {
    detail::Wait w;
    w.kind = detail::Wait::Kind::Frames;
    w.handle = h;
    w.framesLeft = count < 1 ? 1 : count;
    h.promise().waitId = Scheduler::Current().Add(std::move(w));
}

void EndOfFrame::await_suspend(detail::TaskHandle h) {
    detail::Wait w;
    w.kind = detail::Wait::Kind::EndOfFrame;
    w.handle = h;
    h.promise().waitId = Scheduler::Current().Add(std::move(w));
}

// ---- Scheduler -------------------------------------------------------------

// Room for the waits and detached tasks of a busy frame is made with the
// scheduler, so a frame that waits on more than any before it does not grow them.
Scheduler::Scheduler() {
    constexpr size_t kKeptWaits = 256;
    _entries.reserve(kKeptWaits);
    _incoming.reserve(kKeptWaits);
    _adopted.reserve(kKeptWaits);
    g_current = this;
}

Scheduler::~Scheduler() {
    JoinWorkers();
    // Free every task frame still waiting; their promises cancel their waits.
    auto adopted = std::move(_adopted);
    _adopted.clear();
    for (auto h : adopted) h.destroy();
    _entries.clear();
    _incoming.clear();
    if (g_current == this) g_current = nullptr;
}

Scheduler& Scheduler::Current() {
    if (!g_current) throw std::logic_error("no task scheduler: create an Engine::Game first");
    return *g_current;
}
bool Scheduler::HasCurrent() { return g_current != nullptr; }

uint64_t Scheduler::Add(detail::Wait wait) {
    uint64_t id = _nextId++;
    int64_t frame = Time::FrameCount();
    (_resuming ? _incoming : _entries).push_back(Entry{id, frame, std::move(wait)});
    return id;
}

void Scheduler::Cancel(uint64_t id) {
    for (auto* list : {&_entries, &_incoming})
        for (auto& e : *list)
            if (e.id == id) {
                e.wait.handle = {};
                return;
            }
}

void Scheduler::EndPhase() {
    _resuming = false;
    std::erase_if(_entries, [](const Entry& e) { return !e.wait.handle; });
    for (auto& e : _incoming)
        if (e.wait.handle) _entries.push_back(std::move(e));
    _incoming.clear();
}

void Scheduler::Adopt(detail::TaskHandle h) { _adopted.push_back(h); }
void Scheduler::Release(detail::TaskHandle h) { std::erase(_adopted, h); }

size_t Scheduler::PendingWaits() const {
    size_t n = 0;
    for (auto* list : {&_entries, &_incoming})
        for (auto& e : *list)
            if (e.wait.handle) ++n;
    return n;
}

void Scheduler::Resume(detail::Wait& w) {
    auto h = w.handle;
    h.promise().waitId = 0;
    if (h.promise().Cancelled()) {
        // Free the whole chain when the scheduler owns its outermost task;
        // otherwise whoever holds that task frees it.
        detail::TaskPromise* root = &h.promise();
        while (root->parent) root = root->parent;
        if (root->detached) {
            auto rh = detail::TaskHandle::from_promise(*root);
            Release(rh);
            rh.destroy();
        }
        return;
    }
    h.resume();
}

void Scheduler::ResumeFrameWaits() {
    const int64_t frame = Time::FrameCount();
    _resuming = true;
    const size_t n = _entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = _entries[i];
        if (!e.wait.handle || e.frame >= frame || e.wait.kind == detail::Wait::Kind::EndOfFrame) continue;
        // A task of a destroyed component is freed without testing its wait:
        // a predicate may read the component, which is gone.
        bool ready = e.wait.handle.promise().Cancelled() || WaitIsOver(e.wait);
        if (!ready || !_entries[i].wait.handle) continue;
        detail::Wait w = std::move(_entries[i].wait);
        _entries[i].wait.handle = {};
        Resume(w);
    }
    EndPhase();
    JoinFinishedWorkers();
}

void Scheduler::ResumeEndOfFrame() {
    const uint64_t last = _nextId;
    _resuming = true;
    const size_t n = _entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = _entries[i];
        if (!e.wait.handle || e.wait.kind != detail::Wait::Kind::EndOfFrame || e.id >= last) continue;
        detail::Wait w = std::move(e.wait);
        _entries[i].wait.handle = {};
        Resume(w);
    }
    EndPhase();
}

void Scheduler::StartWorker(std::function<void()> work, std::shared_ptr<std::atomic<bool>> done) {
    _workerDone.resize(_workers.size());
    _workerDone.push_back(done);
#ifdef __EMSCRIPTEN__
    // One thread in the page: the work runs now, and its task goes on from
    // the frame loop as it would after a worker.
    work();
    done->store(true, std::memory_order_release);
    return;
#endif
    _workers.emplace_back([work = std::move(work), done] {
        work();
        done->store(true, std::memory_order_release);
    });
}

void Scheduler::JoinFinishedWorkers() {
    _workerDone.resize(_workers.size());
    size_t kept = 0;
    for (size_t i = 0; i < _workers.size(); ++i) {
        auto& done = _workerDone[i];
        if (done && done->load(std::memory_order_acquire)) {
            if (_workers[i].joinable()) _workers[i].join();
            continue;
        }
        if (kept != i) {
            _workers[kept] = std::move(_workers[i]);
            _workerDone[kept] = std::move(_workerDone[i]);
        }
        ++kept;
    }
    _workers.resize(kept);
    _workerDone.resize(kept);
}

void Scheduler::JoinWorkers() {
    for (auto& t : _workers)
        if (t.joinable()) t.join();
    _workers.clear();
    _workerDone.clear();
}

}  // namespace Engine
