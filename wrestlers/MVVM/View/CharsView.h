// The root component of a wrestler pair: joins the two wrestlers' models,
// fans pair commands out to them and reports a head on the ground as a score
// for the other side.
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"
#include "engine/physics/TemplatePool.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"
#include "wrestlers/MVVM/Model/ICharModel.h"

namespace Chars::MVVM::View {

class CharsView : public Engine::Component, public Engine::IPooledPart {
public:
    // Authored: the pair-wide report channels.
    std::shared_ptr<Core::Events::SceneObjectGameEvent> _passGOGE;
    std::shared_ptr<Core::Events::GameEvent> _leftScoresGE;
    std::shared_ptr<Core::Events::GameEvent> _rightScoresGE;

    // Waits for both models, then reports the pair and hooks up the scores.
    void Start() override;
    // The score handlers live in the wrestlers' models, which can outlive this
    // component: they are held only while it is enabled and joined.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A kept pair waits for its wrestlers' models and reports itself again.
    void OnPoolRetired() override;
    void OnPoolRestart() override;

    void LeftCharModelCallback(std::shared_ptr<Model::ICharModel> model);
    void RightCharModelCallback(std::shared_ptr<Model::ICharModel> model);
    void StartupCharsViewCallback();
    // Folds both wrestlers' legs, then lets the left arm go, then the right.
    void ReleaseCharsCallback();
    // Lower leg first, then upper leg.
    void OpenLeftCharLegCallback();
    void CloseLeftCharLegCallback();
    void OpenRightCharLegCallback();
    void CloseRightCharLegCallback();

    bool Joined() const { return _leftModelInited && _rightModelInited; }
    // Score handlers currently added to the models (two once joined).
    size_t ScoreSubscriptionCount() const { return _scoreSubscriptions.Count(); }

private:
    Engine::Task joinModels(uint32_t use);
    void leftHeadSmashed();
    void rightHeadSmashed();
    // Drops the handlers on the models it had, then adds them to the current ones.
    void hookScores();
    // Leg commands only go out once both models are known.
    static void openLegs(Model::ICharModel* model);
    static void closeLegs(Model::ICharModel* model);

    bool _leftModelInited = false;
    bool _rightModelInited = false;
    std::shared_ptr<Model::ICharModel> _leftModel;
    std::shared_ptr<Model::ICharModel> _rightModel;
    uint32_t _use = 0;  // bumped when a kept pair is retired: an older join ends
    bool _reported = false;  // the pair has been reported; scores are hooked from then on
    Engine::Subscriptions _scoreSubscriptions;
};

}  // namespace Chars::MVVM::View
