/*
 * Turns widget-model arrivals into one start of the view, then drives its show/hide machines. Init
 * resets the flags and launches a waiting coroutine, MarkModelArrived sets the flags, and the
 * coroutine then calls ModelsAreInitialized on the derived view. FireMachine needs a slot that
 * BuildMachine or MakeMachine has filled.
 */
#include "screens/View/BaseMetaView.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace UI::MetaMVVM::View {

void BaseMetaView::OnDisable() { _waitForModels = false; }

void BaseMetaView::OnDestroy() { _modelSubscriptions.Clear(); }

void BaseMetaView::Init(int modelCount) {
    // A negative count becomes 0, since the cast would make it huge; with no flags, all_of is true
    // and no arrival is needed.
    _modelStatus.assign(static_cast<size_t>(std::max(modelCount, 0)), false);
    _waitForModels = true;
    if (_initPending) return;
    _initPending = true;
    waitForModels();
}

Engine::Task BaseMetaView::waitForModels() {
    co_await Engine::WaitUntil([this] { return allModelsArrived(); });
    _initPending = false;
    // Must precede ModelsAreInitialized, or the handlers subscribed there would be dropped too.
    _modelSubscriptions.Clear();
    ModelsAreInitialized();
}

bool BaseMetaView::allModelsArrived() const {
    return std::all_of(_modelStatus.begin(), _modelStatus.end(), [](bool arrived) { return arrived; });
}

Engine::Task BaseMetaView::MarkModelArrived(int slot) {
    co_await Engine::WaitUntil([this] { return _waitForModels; });
    // Checked after the wait because Init may have resized the flags meanwhile. After Init(3),
    // slots 0 to 2 count, while -1 and 3 are ignored.
    if (slot >= 0 && static_cast<size_t>(slot) < _modelStatus.size()) _modelStatus[static_cast<size_t>(slot)] = true;
}

void BaseMetaView::RaiseChannel(const GameEventPtr& channel, const char* fieldName) const {
    if (!channel) throw Engine::NullReferenceError(std::string(fieldName) + " is null! " + Name());
    channel->Raise(Name());
}

ShowHideMachinePtr BaseMetaView::MakeMachine(const ShowHideModelPtr& model, const std::string& name, bool autoHide,
                                             std::function<void()> onShowed, std::function<void()> onHided) {
    if (!model) throw Engine::NullReferenceError("the widget model of " + name + " was announced empty");
    auto machine = std::make_unique<ShowHideMachine>(model, name, autoHide);
    machine->OnAllShowed() = std::move(onShowed);
    machine->OnAllHided() = std::move(onHided);
    return machine;
}

void BaseMetaView::BuildMachine(ShowHideMachinePtr& slot, const ShowHideModelPtr& model, std::string_view name,
                                bool autoHide, std::function<void()> onShowed, std::function<void()> onHided) {
    // An empty model skips the restart and reaches MakeMachine, which throws before the
    // assignment, so the slot keeps its old machine.
    if (model && slot && slot->Restart(model, name, autoHide)) {
        slot->OnAllShowed() = std::move(onShowed);
        slot->OnAllHided() = std::move(onHided);
        return;
    }
    slot = MakeMachine(model, std::string(name), autoHide, std::move(onShowed), std::move(onHided));
    slot->Init();
}

void BaseMetaView::FireMachine(const ShowHideMachinePtr& machine, ShowHideTrigger trigger) const {
    if (!machine)
        throw Engine::NullReferenceError(Name() + ": show or hide before the widget models arrived (no machine yet)");
    machine->Fire(trigger);
}

}  // namespace UI::MetaMVVM::View
