// Drives the wrestler pair model for the wrestlers' meta layer: spawns the
// pair at the current arena's position, forwards release, destroy, lock and
// the per-side leg commands, and turns side scores into colour channels
// (left: Black in a bot game, Red otherwise; right: always Blue).
#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/Variables/IntReference.h"
#include "wrestlers/CharStorage.h"
#include "wrestlers/MVVM/Model/ICharsModel.h"

namespace Chars::MetaMVVM::View {

class CharsMetaView : public Engine::Component {
public:
    // Frame updates between placing a pair and sending it the startup command.
    static constexpr int kStartupDelayFrames = 30;

    // Authored.
    std::shared_ptr<Core::Events::GameEvent> _viewReadyGE;
    std::shared_ptr<Core::Events::GameEvent> _blackScoresGE;
    std::shared_ptr<Core::Events::GameEvent> _blueScoresGE;
    std::shared_ptr<Core::Events::GameEvent> _redScoresGE;
    Core::Variables::IntReference _activeMapIndex;
    std::shared_ptr<CharStorage> _spawnStorage;

    // Waits for the pair model, then raises _viewReadyGE (once per enabling).
    void OnEnable() override;
    void OnDisable() override;
    // Lets go of the score handlers on every pair model it was given: the
    // models live with the game scene and can outlive this component.
    void OnDestroy() override;

    void OnModelInitedCallback(std::shared_ptr<Chars::MVVM::Model::ICharsModel> model);
    void SpawnCallback(bool isBot);
    void ReleaseCallback();
    void DestroyCallback();
    void BotActiveCallback(bool active);
    void LeftPressedCallback();
    void RightPressedCallback();
    void LeftReleasedCallback();
    void RightReleasedCallback();
    void LockCharsCallback();
    void UnlockCharsCallback();

    bool ModelInited() const { return _modelInited; }
    bool IsBot() const { return _isBot; }

private:
    Engine::Task announceWhenReady(uint64_t enabling);
    Engine::Task hookScores(std::shared_ptr<Chars::MVVM::Model::ICharsModel> model);
    Engine::Task spawn(bool isBot);
    void leftScores();
    void rightScores();
    void raise(const std::shared_ptr<Core::Events::GameEvent>& channel, const char* field) const;

    bool _modelInited = false;
    bool _waitForModels = false;
    bool _isBot = false;
    uint64_t _enabling = 0;  // counts enablings, so a stale wait raises nothing
    std::shared_ptr<Chars::MVVM::Model::ICharsModel> _model;
    // Every model announced keeps its handlers (a later one does not take them
    // away); all of them go when this component does.
    Engine::Subscriptions _scoreSubscriptions;
};

}  // namespace Chars::MetaMVVM::View
