// Makes a won star land: on the moment a head's touch of the ground is taken
// as a score by the round in play, the physics holds for a hit-stop, the view
// shakes, dust and sparks burst where the head hit, the screen flashes in the
// scorer's colour and the crowd cheers; when the winner's big star has shown,
// confetti in the winner's colour and the match-won sound.
//
//   Heard (scene wiring)                         Response
//   the wrestlers' meta model is announced       CharsModelCallback: listens to its ScoresCallback
//   the pair announces itself (pass-object)      CharsPairCallback: keeps the pair's two heads
//   the round stops on a score (IdleState)       RoundStoppedCallback
//   the wins-star popup's model is announced     WinsStarModelCallback: listens to PopupShowedCallback
//
// A score counts only when the scorer's report and the round's stop come in
// the same frame: the meta model also reports heads that hit the ground after
// the round has ended (the loser's fall, a late second head), and those win
// nothing. The hit-stop holds the fixed phase in whole steps of game time, so
// the flow's game-time delays run on unchanged and a seed replays the same.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/physics/TemplatePool.h"
#include "foundation/Types/CharType.h"
#include "foundation/Variables/BoolReference.h"
#include "screens/Model/WinsStarPopupModel.h"
#include "services/Impact/CameraShake.h"
#include "services/Impact/ImpactSettings.h"
#include "services/Impact/ImpactViews.h"
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"
#include "wrestlers/MVVM/View/CharHeadView.h"

namespace Services::Impact {

class ScoreImpactDirector : public Engine::Component {
public:
    // Scene-set.
    CameraShake* _shake = nullptr;
    ImpactBurstView* _burst = nullptr;
    ConfettiView* _confetti = nullptr;
    Core::Variables::BoolReference _isMuted;
    Engine::Audio* _audio = nullptr;  // the current game's when not set
    const ImpactSettings* _settings = &ImpactSettings::Get();

    void CharsModelCallback(std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model);
    void CharsPairCallback(Engine::SceneObject* pair);
    void RoundStoppedCallback();
    void WinsStarModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IWinsStarPopupModel> model);

    // The effects themselves (also what the callbacks end in).
    void Score(CharType scorer, Engine::Vec2 contact);
    void MatchWon(CharType winner);
    // The physics steps a hit-stop holds: the authored real time at the time scale in force.
    int HitStopSteps() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void scored(CharType scorer);
    void winsShowed(CharType winner);
    void scoreIfBoth();
    Engine::Vec2 contactOf(CharType scorer) const;
    void play(const std::string& sound);

    Engine::Subscriptions _subscriptions;
    std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> _charsModel;
    std::shared_ptr<UI::MetaMVVM::Model::IWinsStarPopupModel> _winsModel;
    Engine::PooledRef _pair;
    std::vector<Chars::MVVM::View::CharHeadView*> _heads;
    CharType _scorer = CharType::Blue;
    int64_t _scoredFrame = -1, _stoppedFrame = -1, _firedFrame = -1;
};

}  // namespace Services::Impact
