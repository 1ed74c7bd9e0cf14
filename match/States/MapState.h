// Opens every round with an arena drawn uniformly from all of them: the index
// list is rebuilt and reshuffled at each entry and read at `_spawnCount`, so
// the same arena can come twice in a row.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "arenas/MetaMVVM/Model/MapModel.h"
#include "match/States/MatchTypes.h"

namespace Logic::StateMachine::GamePlay {

class MapState : public FlowState {
public:
    enum Slot { kMapModel, kSlotCount };

    IntReference _activeIndex;
    std::shared_ptr<Map::MetaMVVM::Model::IMapModel> _mapModel;
    // The arenas in the catalogue (the scene sets it from the file; the
    // shipped one has 24).
    int32_t _mapCount = 24;
    // Survives matches: neither a replay nor a teardown resets it.
    int32_t _spawnCount = 0;
    std::vector<int32_t> _shuffledArray;

    MapState();

    void MapModelCallback(std::shared_ptr<Map::MetaMVVM::Model::IMapModel> model) {
        StoreModel(_mapModel, std::move(model), kMapModel);
    }
    // Fisher-Yates: for n from the length down to 2, swap element n-1 with a
    // uniformly drawn one of 0..n-1. Fewer than two elements stay as they are.
    void ShuffleIntArray(std::vector<int32_t>& array);
    // Replaces the clock seed, so a run's arena draw can be repeated.
    void SetSeed(uint32_t seed) { random.seed(seed); }

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter();

    std::mt19937 random;
};

}  // namespace Logic::StateMachine::GamePlay
