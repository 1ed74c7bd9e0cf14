// Base of every flow state: a component on a child object of its machine.
//
// Before a state can work it switches its screen groups on (or, when left,
// off) and waits until every model it needs has announced itself. Each model
// has a fixed slot; the state's model callback stores the model and marks the
// slot (StoreModel). The base enter and exit:
//
//   | step | OnStateEnter(clearStatus, activateMVVMs)   | OnStateExit(clearStatus, deactivateMVVMs) |
//   |------|--------------------------------------------|-------------------------------------------|
//   | 1    | _done = false                              | _done = false                             |
//   | 2    | slots all false if clearStatus, else all   | slots all false if clearStatus, else kept |
//   |      | true (the models handed earlier are kept)  |                                           |
//   | 3    | Activate each group if activateMVVMs       | Deactivate each group if deactivateMVVMs  |
//   | 4    | _modelCount >= 1: wait until every slot is | -                                         |
//   |      | true, tested once per frame update, first  |                                           |
//   |      | at the next one (so always a frame)        |                                           |
//   | 5    | _done = true                               | _done = true (before returning)           |
//
// Concrete states call the base enter, then `co_await BaseWorkDone()` before
// they subscribe to their models and start their work.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "foundation/Activation/MVVMInitializer.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/StateMachine/IMonoState.h"

namespace StateMachine::Mono {

class MonoState : public Engine::Component, public IMonoState {
public:
    // Set by the machine's Init.
    IMonoStateMachine* Machine = nullptr;
    // Set by the scene.
    int32_t _modelCount = 0;
    std::vector<Core::MVVMInitializer*> _mvvmInitializers;
    std::shared_ptr<Core::Events::GameEvent> _uiIsClickable;
    std::shared_ptr<Core::Events::GameEvent> _uiIsNotClickable;

    // Takes the machine's name; a state that overrides Awake calls this first.
    // The model slots follow _modelCount (also when it is set after Awake).
    void Awake() override;

    // "<state object> in <machine object>", e.g. "Idle in GameSM".
    std::string ToString() const override;
    IMonoStateMachine* GetMachine() const override { return Machine; }
    void SetMachine(IMonoStateMachine* machine) override { Machine = machine; }
    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;
    void OnStateUpdate() override {}
    void OnStateExit(bool clearStatus, bool deactivateMVVMs) override;

    bool Done() const { return _done; }
    const std::vector<bool>& ModelStatus() const { return _modelStatus; }

protected:
    // Stores an announced model in its field and marks its slot ready, so a
    // model callback is one line:
    //   void MainModelCallback(std::shared_ptr<IMainModel> m) { StoreModel(_mainModel, std::move(m), 0); }
    // An empty announcement keeps the model stored before (a screen that
    // announces only once, like the arrows, must not be wiped) and marks nothing.
    template <class Model>
    void StoreModel(std::shared_ptr<Model>& field, std::shared_ptr<Model> model, int slot) {
        if (!model) return;
        field = std::move(model);
        MarkModelReady(slot);
    }
    // Marks a slot ready; a slot outside 0.._modelCount-1 is an error naming the state.
    void MarkModelReady(int slot);
    // Resumes a concrete state's entry once the base work has finished (at
    // the next frame update at the earliest).
    Engine::WaitUntil BaseWorkDone() const;

    std::vector<bool> _modelStatus;
    // What a concrete state adds to its models on entry; FlowState clears the
    // list on exit, which removes exactly those handlers (and the list lets
    // go by itself if the state goes away first).
    Engine::Subscriptions _subscriptions;
    std::string _machineName;
    bool _done = false;

private:
    Core::MVVMInitializer& group(size_t index) const;
    Engine::Task waitForModels();
    void syncSlots();
    bool allModelsReady() const;
};

}  // namespace StateMachine::Mono
