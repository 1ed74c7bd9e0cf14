// Creates the wrestlers' meta model once the meta view is ready and turns its
// commands into channels; turns the colour channels back into ScoresCallback.
//
//   ButtonPressedCommand / ButtonReleasedCommand:
//     Black, Red  -> _leftPressedGE / _leftReleasedGE   (the left wrestler)
//     Blue        -> _rightPressedGE / _rightReleasedGE (the right wrestler)
//     other       -> out-of-range error for "type", nothing raised
#pragma once
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"
#include "wrestlers/MetaMVVM/Model/CharsModel.h"
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"

namespace Chars::MetaMVVM::ViewModel {

class CharsMetaViewModel : public Engine::Component {
public:
    // Authored channel assets (lock and unlock are not the pair layer's assets).
    std::shared_ptr<Core::Events::GenericBoolT0GameEvent> _spawnGE;
    std::shared_ptr<Core::Events::GameEvent> _releaseGE;
    std::shared_ptr<Core::Events::GameEvent> _destroyGE;
    std::shared_ptr<Core::Events::GameEvent> _leftPressedGE;
    std::shared_ptr<Core::Events::GameEvent> _leftReleasedGE;
    std::shared_ptr<Core::Events::GameEvent> _rightPressedGE;
    std::shared_ptr<Core::Events::GameEvent> _rightReleasedGE;
    std::shared_ptr<Core::Events::GenericBoolT0GameEvent> _botActiveGE;
    std::shared_ptr<Core::Events::GameEvent> _lockCharsGE;
    std::shared_ptr<Core::Events::GameEvent> _unlockCharsGE;
    std::shared_ptr<ScriptableObjects::Events::GenericCharsMetaModelT0GameEvent> _modelInitedGE;

    void Awake() override;
    // The flows hold the meta models it made, maybe longer than this
    // component lives: its command handlers leave them when it goes.
    void OnDestroy() override;

    // Once enabled: a new meta model, announced on _modelInitedGE.
    void MetaViewReadyCallback();
    void BlueScoresCallback();
    // Fails with "Black scores but game is not bot!" outside a bot game.
    void BlackScoresCallback();
    // Fails with "Red scores but game is bot!" in a bot game.
    void RedScoresCallback();

    const std::shared_ptr<Model::CharsModel>& CurrentModel() const { return _model; }
    bool IsBot() const { return _isBot; }

private:
    Engine::Task createModel();
    void spawn(bool isBot);
    void release();
    void destroy();
    void botActive(bool active);
    void buttonPressed(CharType type);
    void buttonReleased(CharType type);
    void pauseChars();
    void resumeChars();
    void raise(const std::shared_ptr<Core::Events::GameEvent>& channel, const char* field) const;
    void raise(const std::shared_ptr<Core::Events::GenericBoolT0GameEvent>& channel, bool value,
               const char* field) const;

    std::shared_ptr<Model::CharsModel> _model;
    // Command handlers on every model made; an older model keeps working.
    Engine::Subscriptions _commandSubscriptions;
    bool _isBot = false;
    std::string _name;
};

}  // namespace Chars::MetaMVVM::ViewModel
