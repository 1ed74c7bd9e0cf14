// Runs work posted from any thread on the main thread, at the dispatcher's
// next frame update, in the order it was posted.
//
//   // on a worker thread
//   MainThreadDispatcher::Instance().Enqueue([model] { model->ButtonPressedCommand(CharType::Black); });
//
// The queue is process-wide and guarded by one re-entrant lock: the drain
// holds it while it runs the items, so an item may enqueue more work, which
// runs before that drain ends. One dispatcher per scene: the first one
// created is the instance; a later one does not replace it. The queue belongs
// to the instance's scene: it is dropped when the instance goes and when a new
// instance starts, so no work of an unloaded scene runs in the next one.
//
// A lambda of up to 32 bytes of captures is queued as it is, in a ring of
// slots the dispatcher keeps, so posting and running it does not touch the heap.
#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/DelegateFunction.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"

namespace Core {

class MainThreadDispatcher : public Engine::Component {
public:
    using Action = std::function<void()>;
    using Routine = std::function<Engine::Task()>;

    // The current dispatcher; an error when the scene has none.
    static MainThreadDispatcher& Instance();
    static bool Exists();

    // Any thread. The action runs at the next frame update (wrapped in a
    // routine that runs it and then waits one frame).
    static void Enqueue(Action action);
    // Any thread. The routine is started on the dispatcher at its next frame
    // update and runs up to its first wait at once.
    static void Enqueue(Routine routine);
    // Lambdas: a callable returning a Task is a routine, anything else an action.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Action> && !std::is_same_v<std::decay_t<F>, Routine> &&
                 std::is_invocable_v<F&>)
    static void Enqueue(F&& work) {
        WorkItem item;
        if constexpr (std::is_same_v<std::invoke_result_t<F&>, Engine::Task>)
            item.start = [routine = std::forward<F>(work)](Engine::Task& task) mutable { task = routine(); };
        else item.action = std::forward<F>(work);
        push(std::move(item));
    }
    // Main thread (the returned task lives on its frame loop). Queues the
    // action; the task completes once the action has run, or fails with the
    // action's error.
    static Engine::Task EnqueueAsync(Action action);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    ~MainThreadDispatcher() override;

private:
    using ActionFn = Engine::DelegateFunction<void()>;
    using StartFn = Engine::DelegateFunction<void(Engine::Task&)>;
    // One queued piece of work: an action, or what starts a routine's task.
    struct WorkItem {
        ActionFn action;
        StartFn start;
    };
    // Queued items in order, in a ring that keeps its slots.
    class WorkQueue {
    public:
        bool Empty() const { return _count == 0; }
        void Reserve(size_t slots);
        void Push(WorkItem&& item);
        WorkItem Pop();
        void Swap(WorkQueue& other) noexcept;

    private:
        std::vector<WorkItem> _slots;
        size_t _head = 0, _count = 0;
    };

    static void push(WorkItem item);
    static std::recursive_mutex& lock();
    static WorkQueue& queue();
    static void dropQueued();

    Engine::Task runAction(ActionFn action);
    Engine::Task runRoutine(StartFn start);

    static std::atomic<MainThreadDispatcher*> s_instance;
    static std::atomic<std::thread::id> s_mainThread;
};

}  // namespace Core
