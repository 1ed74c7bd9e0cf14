/*
 * Tracks which of a state's models have arrived and reports through _done when the base work is
 * over. Entry resets the slots, switches the screen groups and starts a wait that ends once
 * MarkModelReady has filled the last open slot. Await BaseWorkDone only after the base enter,
 * because _done is still true from the previous exit until then.
 */
#include "foundation/StateMachine/MonoState.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace StateMachine::Mono {

void MonoState::Awake() {
    _machineName = Object().Parent() ? Object().Parent()->name : std::string();
    syncSlots();
}

// The slots follow _modelCount wherever they are used, so a count set after
// the component was created (a scene builder sets fields after AddComponent)
// is never missed.
void MonoState::syncSlots() {
    const size_t count = static_cast<size_t>(std::max<int32_t>(_modelCount, 0));
    // Resizing keeps the marks already set: growing from 1 slot to 3 leaves slot 0 as it was and
    // adds two unready ones. A negative count gives no slots.
    if (_modelStatus.size() != count) _modelStatus.resize(count, false);
}

std::string MonoState::ToString() const { return Name() + " in " + _machineName; }

void MonoState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    _done = false;
    syncSlots();
    std::fill(_modelStatus.begin(), _modelStatus.end(), !clearStatus);
    if (activateMVVMs)
        for (size_t i = 0; i < _mvvmInitializers.size(); ++i) group(i).Activate();
    // The wait is started, not awaited, so entry returns while _done is still false; with no
    // models to wait for, _done is true on return.
    if (_modelCount >= 1) waitForModels();
    else _done = true;
}

void MonoState::OnStateExit(bool clearStatus, bool deactivateMVVMs) {
    _done = false;
    syncSlots();
    if (clearStatus) std::fill(_modelStatus.begin(), _modelStatus.end(), false);
    if (deactivateMVVMs)
        for (size_t i = 0; i < _mvvmInitializers.size(); ++i) group(i).Deactivate();
    _done = true;
}

void MonoState::MarkModelReady(int slot) {
    syncSlots();
    // With a _modelCount of 2, slots 0 and 1 pass and 2 throws.
    if (slot < 0 || static_cast<size_t>(slot) >= _modelStatus.size())
        throw Engine::ArgumentOutOfRangeError("slot", std::to_string(slot),
                                              "model slot outside the " + std::to_string(_modelStatus.size()) +
                                                  " slots of state " + ToString() + " (check its _modelCount)");
    _modelStatus[static_cast<size_t>(slot)] = true;
}

Core::MVVMInitializer& MonoState::group(size_t index) const {
    Core::MVVMInitializer* g = _mvvmInitializers[index];
    // Groups are fetched one at a time, so those before an unset entry have already been switched
    // when this throws.
    if (!g)
        throw Engine::NullReferenceError("state " + ToString() + ": _mvvmInitializers[" + std::to_string(index) +
                                         "] is not set");
    return *g;
}

Engine::WaitUntil MonoState::BaseWorkDone() const {
    return Engine::WaitUntil([this] { return _done; });
}

Engine::Task MonoState::waitForModels() {
    co_await Engine::WaitUntil([this] { return allModelsReady(); });
    _done = true;
}

bool MonoState::allModelsReady() const {
    return std::all_of(_modelStatus.begin(), _modelStatus.end(), [](bool ready) { return ready; });
}

}  // namespace StateMachine::Mono
