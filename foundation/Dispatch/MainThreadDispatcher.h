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
#pragma once
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/Scene.h"
#include "engine/Task.h"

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
        if constexpr (std::is_same_v<std::invoke_result_t<F&>, Engine::Task>) Enqueue(Routine(std::forward<F>(work)));
        else Enqueue(Action(std::forward<F>(work)));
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
    using WorkItem = std::function<void(MainThreadDispatcher&)>;
    static void push(WorkItem item);
    static std::recursive_mutex& lock();
    static std::deque<WorkItem>& queue();
    static void dropQueued();

    Engine::Task runAction(Action action);
    Engine::Task runRoutine(Routine routine);

    static std::atomic<MainThreadDispatcher*> s_instance;
    static std::atomic<std::thread::id> s_mainThread;
};

}  // namespace Core
