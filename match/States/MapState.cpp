/*
 * Draws the arena for a round: each entry builds the list 0.._mapCount-1, shuffles it, and spawns
 * the entry found at `_spawnCount`. The drawn index is also written to the shared `_activeIndex`
 * before "Done" fires.
 */
#include "match/States/MapState.h"

#include <chrono>
#include <numeric>
#include <string>
#include <utility>

#include "engine/core/Errors.h"

namespace Logic::StateMachine::GamePlay {

MapState::MapState()
    : random(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

void MapState::ShuffleIntArray(std::vector<int32_t>& array) {
    if (array.size() < 2) return;
    // With three elements, n = 3 fills slot 2 from slots 0..2, n = 2 fills slot 1 from slots 0..1,
    // and slot 0 keeps the rest.
    for (size_t n = array.size(); n >= 2; --n) {
        std::uniform_int_distribution<size_t> pick(0, n - 1);
        std::swap(array[pick(random)], array[n - 1]);
    }
}

void MapState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task MapState::enter() {
    co_await BaseWorkDone();
    // A negative count is raised to 0 first, since the cast to size_t would turn it into a huge
    // length.
    _shuffledArray.assign(static_cast<size_t>(std::max<int32_t>(_mapCount, 0)), 0);
    // With 24 arenas, the draw at 23 leaves the count at 24, so the next entry starts again at 0.
    if (_spawnCount >= _mapCount) _spawnCount = 0;
    std::iota(_shuffledArray.begin(), _shuffledArray.end(), 0);
    ShuffleIntArray(_shuffledArray);
    // A spawn count set outside the list (or a catalogue of no arenas) must not read past it.
    if (_spawnCount < 0 || static_cast<size_t>(_spawnCount) >= _shuffledArray.size())
        throw Engine::ArgumentOutOfRangeError("_spawnCount", std::to_string(_spawnCount),
                                              "MapState: the arena draw is outside the " +
                                                  std::to_string(_shuffledArray.size()) + " arenas of _mapCount");
    auto& map = Require(_mapModel, "_mapModel");
    map.DestroyCommand()();
    const int32_t arena = _shuffledArray[static_cast<size_t>(_spawnCount)];
    map.SpawnCommand()(arena);
    Write(_activeIndex, arena, "_activeIndex");
    ++_spawnCount;
    Fire("Done");
}

}  // namespace Logic::StateMachine::GamePlay
