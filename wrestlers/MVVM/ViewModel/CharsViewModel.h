// The scene's wrestler-pair view model: owns the pair model, instantiates the
// pair template, destroys the current pair and turns pair commands into the
// pair-wide channels that every pair's CharsView and CharViews hear.
//
// Pairs are kept for the next rounds rather than built each time: a destroyed
// pair is switched off at the end of the frame (its handle then reads as
// gone), and spawning takes a kept pair of the template when there is one,
// put back as new (TemplatePool). The pair's parts start again in the next
// frame update, as a new pair's components run Start.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "engine/physics/TemplatePool.h"
#include "foundation/Events/GameEvent.h"
#include "wrestlers/MVVM/Model/CharsModel.h"
#include "wrestlers/MVVM/Model/ICharsModel.h"

namespace Chars::MVVM::ViewModel {

class CharsViewModel : public Engine::Component {
public:
    static constexpr const char* kOnePlayerCharsAddress = "Prefabs/BlueBlackCharsView";
    static constexpr const char* kTwoPlayersCharsAddress = "Prefabs/BlueRedCharsView";

    // Authored: the pair-wide channel assets.
    std::shared_ptr<Core::Events::GameEvent> _startupCharViewsGE;
    std::shared_ptr<Core::Events::GameEvent> _releaseCharsGE;
    std::shared_ptr<Core::Events::GameEvent> _openLeftCharLegGE;
    std::shared_ptr<Core::Events::GameEvent> _closeLeftCharLegGE;
    std::shared_ptr<Core::Events::GameEvent> _openRightCharLegGE;
    std::shared_ptr<Core::Events::GameEvent> _closeRightCharLegGE;
    std::shared_ptr<Core::Events::GameEvent> _lockCharsGE;
    std::shared_ptr<Core::Events::GameEvent> _unlockCharsGE;
    std::shared_ptr<ScriptableObjects::Events::GenericCharsModelT0GameEvent> _modelInitedGE;
    std::string _onePlayerCharsAddress = kOnePlayerCharsAddress;
    std::string _twoPlayersCharsAddress = kTwoPlayersCharsAddress;

    // Every enabling creates and announces a new model.
    void OnEnable() override;
    // Kept pairs taken since the last frame start again.
    void Update() override;
    // Destroyed pairs leave at the end of the frame (or when this is disabled).
    void LateUpdate() override;
    void OnDisable() override;

    // Records the pair that reported itself (its root object).
    void CharsObjectCallback(Engine::SceneObject* charsObject);
    void LeftCharScoresCallback();
    void RightCharScoresCallback();

    const std::shared_ptr<Model::CharsModel>& CurrentModel() const { return _model; }
    Engine::SceneObject* CharsObject() const { return _charsObject.Get(); }
    // Pairs made so far, in play or kept for later rounds.
    size_t PairInstanceCount() const { return _pairs.InstanceCount(); }

private:
    void spawnChars(Engine::Vec3 position, bool isBot);
    void destroyChars();
    Engine::Task waitUntilCharsGone();
    void startupChars();
    void releaseChars();
    void openLeftCharLeg();
    void closeLeftCharLeg();
    void openRightCharLeg();
    void closeRightCharLeg();
    void lockChars();
    void unlockChars();
    void raise(const std::shared_ptr<Core::Events::GameEvent>& channel, const char* field) const;

    Engine::PooledRef _charsObject;
    Engine::TemplatePool _pairs;
    std::shared_ptr<Model::CharsModel> _model;
    // The current model's commands reach this view model, also while it is
    // disabled, until the next enabling replaces the model or this is destroyed.
    Engine::Subscriptions _commandSubscriptions;
};

}  // namespace Chars::MVVM::ViewModel
