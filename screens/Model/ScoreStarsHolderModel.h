// The row of five score stars of each colour; every member takes the colour.
// Commands are set once by the meta view model; callbacks are multicast and
// subscribed to by the flow states. Each accessor is the property's get and
// set: `model->ShowCommand()()` invokes, `model->ShowedCallback() += ...` subscribes.
//
// The model watches its own showed and hided callbacks: IsHolderShowed tells
// whether the holder that finished last (of any colour) finished showing.
#pragma once
#include <memory>

#include "engine/core/DelegateFunction.h"

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"
#include "foundation/Types/CharType.h"

namespace UI::MetaMVVM::Model {

class IScoreStarsHolderModel {
public:
    virtual ~IScoreStarsHolderModel() = default;
    virtual bool IsHolderShowed() const = 0;
    virtual Engine::DelegateFunction<void(CharType)>& ShowHolderCommand() = 0;
    virtual Engine::DelegateFunction<void(CharType)>& HideHolderCommand() = 0;
    virtual Engine::Delegate<void(CharType)>& HolderShowedCallback() = 0;
    virtual Engine::Delegate<void(CharType)>& HolderHidedCallback() = 0;
    virtual Engine::DelegateFunction<void(CharType)>& ShowScoreCommand() = 0;
    virtual Engine::Delegate<void(CharType)>& ScoreShowedCallback() = 0;
    virtual Engine::DelegateFunction<void(CharType)>& ShowScoreEffectCommand() = 0;
    virtual Engine::Delegate<void(CharType)>& ScoreEffectShowedCallback() = 0;
    virtual Engine::DelegateFunction<void(CharType)>& ResetHolderCommand() = 0;
};

class ScoreStarsHolderModel : public IScoreStarsHolderModel {
public:
    ScoreStarsHolderModel();
    ScoreStarsHolderModel(const ScoreStarsHolderModel&) = delete;
    ScoreStarsHolderModel& operator=(const ScoreStarsHolderModel&) = delete;

    bool IsHolderShowed() const override { return _isHolderShowed; }
    Engine::DelegateFunction<void(CharType)>& ShowHolderCommand() override { return _showHolderCommand; }
    Engine::DelegateFunction<void(CharType)>& HideHolderCommand() override { return _hideHolderCommand; }
    Engine::Delegate<void(CharType)>& HolderShowedCallback() override { return _holderShowedCallback; }
    Engine::Delegate<void(CharType)>& HolderHidedCallback() override { return _holderHidedCallback; }
    Engine::DelegateFunction<void(CharType)>& ShowScoreCommand() override { return _showScoreCommand; }
    Engine::Delegate<void(CharType)>& ScoreShowedCallback() override { return _scoreShowedCallback; }
    Engine::DelegateFunction<void(CharType)>& ShowScoreEffectCommand() override { return _showScoreEffectCommand; }
    Engine::Delegate<void(CharType)>& ScoreEffectShowedCallback() override { return _scoreEffectShowedCallback; }
    Engine::DelegateFunction<void(CharType)>& ResetHolderCommand() override { return _resetHolderCommand; }

private:
    void onShowed(CharType) { _isHolderShowed = true; }
    void onHided(CharType) { _isHolderShowed = false; }

    bool _isHolderShowed = false;
    Engine::DelegateFunction<void(CharType)> _showHolderCommand;
    Engine::DelegateFunction<void(CharType)> _hideHolderCommand;
    Engine::Delegate<void(CharType)> _holderShowedCallback;
    Engine::Delegate<void(CharType)> _holderHidedCallback;
    Engine::DelegateFunction<void(CharType)> _showScoreCommand;
    Engine::Delegate<void(CharType)> _scoreShowedCallback;
    Engine::DelegateFunction<void(CharType)> _showScoreEffectCommand;
    Engine::Delegate<void(CharType)> _scoreEffectShowedCallback;
    Engine::DelegateFunction<void(CharType)> _resetHolderCommand;
};

}  // namespace UI::MetaMVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready IScoreStarsHolderModel.
class GenericScoreStarsHolderMetaModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<UI::MetaMVVM::Model::IScoreStarsHolderModel>,
          "GenericScoreStarsHolderMetaModelT0GameEvent"> {};
class GenericScoreStarsHolderMetaModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IScoreStarsHolderModel>,
                                                 GenericScoreStarsHolderMetaModelT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
