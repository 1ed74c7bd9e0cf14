// Base of every meta view: the part of a screen that collects the screen's
// widget models, owns its show/hide machines and turns widget events into its
// own channels.
//
// Initialisation handshake (each enable starts one):
//
//   | step                           | what happens                                      |
//   |--------------------------------|---------------------------------------------------|
//   | a widget model arrives         | stored at once; its slot flag is set once          |
//   |                                | _waitForModels holds (tested once per frame)       |
//   | the meta view is enabled       | Init(n): fresh flags, _waitForModels = true, then  |
//   |                                | wait until every flag is set (once per frame)      |
//   | all flags set                  | drop the handlers of the last initialisation, then |
//   |                                | ModelsAreInitialized(): handlers, machines, ready  |
//   | the meta view is disabled      | _waitForModels = false; pending arrivals wait      |
//
// An initialisation still pending when the view is disabled and enabled again
// is reused: it watches the new flags, so one enable leads to one
// ModelsAreInitialized and one ready announcement.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "foundation/Events/GameEvent.h"
#include "ui/MVVM/Model/IButtonModel.h"
#include "ui/MVVM/Model/IShowHideModel.h"
#include "ui/StateMachine/GenericShowHide/GenericShowHideStateMachine.h"

namespace UI::MetaMVVM::View {

using GameEventPtr = std::shared_ptr<Core::Events::GameEvent>;
using ShowHideModelPtr = std::shared_ptr<UI::MVVM::Model::IShowHideModel>;
using ButtonModelPtr = std::shared_ptr<UI::MVVM::Model::IButtonModel>;
using ShowHideMachine = UI::StateMachine::GenericShowHide::GenericShowHideStateMachine;
using ShowHideMachinePtr = std::unique_ptr<ShowHideMachine>;
using ShowHideTrigger = UI::StateMachine::GenericShowHide::GenericShowHideSMTrigger;

class BaseMetaView : public Engine::Component {
public:
    void OnDisable() override;
    void OnDestroy() override;

    // Diagnostics for tests and tools.
    bool WaitingForModels() const { return _waitForModels; }
    const std::vector<bool>& ModelStatus() const { return _modelStatus; }

protected:
    // Starts an initialisation over `modelCount` widget-model slots.
    void Init(int modelCount);
    // Runs once all widget models of the current initialisation have arrived.
    virtual void ModelsAreInitialized() = 0;

    // The second half of every <Element>ModelInitializedCallback: waits until
    // an initialisation is running, then marks `slot` as arrived.
    Engine::Task MarkModelArrived(int slot);

    // Raises a channel with this object's name as the sender; an unset
    // channel is an authoring fault and says which field is missing.
    void RaiseChannel(const GameEventPtr& channel, const char* fieldName) const;

    // A show/hide machine over `model`, not yet initialised; its completions
    // call `onShowed` and `onHided` (either may be empty).
    static ShowHideMachinePtr MakeMachine(const ShowHideModelPtr& model, const std::string& name, bool autoHide,
                                          std::function<void()> onShowed, std::function<void()> onHided);
    // Puts an initialised machine over `model` into `slot`: the one already
    // there started over when it was built over the same model, name and
    // auto-hide (the usual case: a view enabled again gets its widget models
    // again), else a new one. Its completions call `onShowed` and `onHided`.
    static void BuildMachine(ShowHideMachinePtr& slot, const ShowHideModelPtr& model, std::string_view name,
                             bool autoHide, std::function<void()> onShowed, std::function<void()> onHided);
    // Fires a trigger on a machine; one not built yet is an error naming the view.
    void FireMachine(const ShowHideMachinePtr& machine, ShowHideTrigger trigger) const;

    // Adds a handler to a widget model's callback, held until the next
    // initialisation or this view's destruction: widget models are shared and
    // can outlive the view, and a re-initialisation over new models lets go of
    // the old ones. Remove, then add: one subscription however often models arrive.
    template <class Model, class... Args>
    void Subscribe(const std::shared_ptr<Model>& model, Engine::Delegate<void(Args...)>& callback,
                   typename Engine::Delegate<void(Args...)>::Handler handler) {
        _modelSubscriptions.Add(model, callback, std::move(handler));
    }
    size_t ModelSubscriptionCount() const { return _modelSubscriptions.Count(); }

    std::vector<bool> _modelStatus;
    bool _waitForModels = false;

private:
    Engine::Task waitForModels();
    bool allModelsArrived() const;

    bool _initPending = false;
    Engine::Subscriptions _modelSubscriptions;
};

}  // namespace UI::MetaMVVM::View
