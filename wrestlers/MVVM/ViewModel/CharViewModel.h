// One wrestler's view model: owns its CharModel, turns the model's commands
// into the wrestler's limb channels and forwards the limbs' ground reports to
// the model's callbacks.
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/physics/TemplatePool.h"
#include "foundation/Events/GameEvent.h"
#include "wrestlers/MVVM/Model/CharModel.h"
#include "wrestlers/MVVM/Model/ICharModel.h"

namespace Chars::MVVM::ViewModel {

class CharViewModel : public Engine::Component, public Engine::IPooledPart {
public:
    // Authored: this wrestler's own channel assets.
    std::shared_ptr<Core::Events::GameEvent> _openUpperLegViewGE;
    std::shared_ptr<Core::Events::GameEvent> _closeUpperLegViewGE;
    std::shared_ptr<Core::Events::GameEvent> _openLowerLegViewGE;
    std::shared_ptr<Core::Events::GameEvent> _closeLowerLegViewGE;
    std::shared_ptr<Core::Events::GameEvent> _releaseCharArmViewGE;
    std::shared_ptr<ScriptableObjects::Events::GenericCharModelT0GameEvent> _modelInitedGE;

    // Creates the model, assigns its five commands and announces it.
    void Start() override;
    // A kept pair keeps its wrestlers' models: their callbacks are emptied
    // when it is retired, and the model is announced again when it restarts.
    void OnPoolRetired() override;
    void OnPoolRestart() override;

    void OnHeadSmashedGroundViewCallback();
    void OnLowerLegTouchGroundViewCallback();
    void OnLowerLegUnTouchGroundViewCallback();

    const std::shared_ptr<Model::CharModel>& CurrentModel() const { return _model; }

private:
    void openUpperLeg();
    void closeUpperLeg();
    void openLowerLeg();
    void closeLowerLeg();
    void releaseArm();
    void raise(const std::shared_ptr<Core::Events::GameEvent>& channel, const char* field) const;

    std::shared_ptr<Model::CharModel> _model;
    // Its five commands reach this view model until it is destroyed (a kept
    // pair keeps them).
    Engine::Subscriptions _commandSubscriptions;
};

}  // namespace Chars::MVVM::ViewModel
