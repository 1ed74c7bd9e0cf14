/*
 * Waits for a score or a win and sets off the effects. A score takes two signals, the scorer from
 * the wrestlers' model and the stop of the round; each stamps the current frame, and scoreIfBoth
 * goes on to Score once both stamps match. A win needs only the popup's signal. The two models may
 * arrive in either order, as each model callback rebuilds both subscriptions from what is kept.
 */
#include "services/Impact/ScoreImpactDirector.h"

#include <cmath>

#include "engine/core/Delegate.h"
#include "engine/core/Game.h"
#include "engine/core/Time.h"

namespace Services::Impact {

using Engine::Bind;

void ScoreImpactDirector::Awake() { _heads.reserve(4); }

void ScoreImpactDirector::OnDestroy() { _subscriptions.Clear(); }

// Re-subscribing both kept models keeps exactly one handler on each.
void ScoreImpactDirector::CharsModelCallback(std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel> model) {
    _charsModel = std::move(model);
    _subscriptions.Clear();
    _subscriptions.Add(_charsModel, _charsModel->ScoresCallback(), Bind(this, &ScoreImpactDirector::scored));
    if (_winsModel)
        _subscriptions.Add(_winsModel, _winsModel->PopupShowedCallback(), Bind(this, &ScoreImpactDirector::winsShowed));
}

void ScoreImpactDirector::WinsStarModelCallback(std::shared_ptr<UI::MetaMVVM::Model::IWinsStarPopupModel> model) {
    _winsModel = std::move(model);
    _subscriptions.Clear();
    _subscriptions.Add(_winsModel, _winsModel->PopupShowedCallback(), Bind(this, &ScoreImpactDirector::winsShowed));
    if (_charsModel)
        _subscriptions.Add(_charsModel, _charsModel->ScoresCallback(), Bind(this, &ScoreImpactDirector::scored));
}

void ScoreImpactDirector::CharsPairCallback(Engine::SceneObject* pair) {
    // _heads holds plain pointers into the pair, so contactOf reads them only while _pair still
    // tests true. A null pair leaves the list empty.
    _pair = Engine::PooledRef::OfPart(pair);
    _heads.clear();
    if (pair) pair->GetComponentsInChildren<Chars::MVVM::View::CharHeadView>(_heads);
}

void ScoreImpactDirector::scored(CharType scorer) {
    _scorer = scorer;
    _scoredFrame = Engine::Time::FrameCount();
    scoreIfBoth();
}

void ScoreImpactDirector::RoundStoppedCallback() {
    _stoppedFrame = Engine::Time::FrameCount();
    scoreIfBoth();
}

void ScoreImpactDirector::scoreIfBoth() {
    const int64_t now = Engine::Time::FrameCount();
    // Whichever signal comes second in a frame fires the effects. A report in frame 120 and a stop
    // in frame 121 give nothing, and _firedFrame keeps a second report in the same frame from
    // firing again.
    if (_scoredFrame != now || _stoppedFrame != now || _firedFrame == now) return;
    _firedFrame = now;
    Score(_scorer, contactOf(_scorer));
}

// The head that touched is the loser's: the left one when Blue scores.
Engine::Vec2 ScoreImpactDirector::contactOf(CharType scorer) const {
    // With both heads down, at x = -2 and x = 3, Blue's score picks the one at -2 and another
    // scorer's the one at 3.
    const Chars::MVVM::View::CharHeadView* best = nullptr;
    if (_pair) {
        for (const auto* head : _heads) {
            if (!head->IsTriggered()) continue;
            const float x = head->ContactPoint().x;
            const bool better = !best || (scorer == CharType::Blue ? x < best->ContactPoint().x
                                                                   : x > best->ContactPoint().x);
            if (better) best = head;
        }
    }
    if (best) return best->ContactPoint();
    // No head known (a test, a pair that left): the middle of the view.
    const Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->GetTransform().Position().XY() : Engine::Vec2{};
}

int ScoreImpactDirector::HitStopSteps() const {
    // The time scale turns real time into game time before the division: with a fixed step of 0.02
    // s, 80 ms is 4 steps at scale 1 and 2 at scale 0.5.
    const double gameSeconds = _settings->hitStopMs / 1000.0 * Engine::Time::TimeScale();
    return static_cast<int>(std::lround(gameSeconds / Engine::Time::FixedDeltaTime()));
}

void ScoreImpactDirector::Score(CharType scorer, Engine::Vec2 contact) {
    const ImpactSettings& s = *_settings;
    const Engine::Color colour = s.ColourOf(scorer);
    if (Engine::Game::HasCurrent()) Engine::Game::Current().HoldFixedSteps(HitStopSteps());
    if (_shake) _shake->Kick(s.shakeAmplitude, s.shakeMs, s.shakeHz);
    if (_burst) {
        _burst->Flash(colour);
        _burst->Burst(contact, colour);
    }
    play(s.scoreSound);
}

void ScoreImpactDirector::winsShowed(CharType winner) { MatchWon(winner); }

void ScoreImpactDirector::MatchWon(CharType winner) {
    if (_confetti) _confetti->Confetti(_settings->ColourOf(winner));
    play(_settings->matchWonSound);
}

void ScoreImpactDirector::play(const std::string& sound) {
    // Mute silences the sound only; the callers start the effects on screen regardless.
    if (_isMuted.Value()) return;
    Engine::Audio& audio = _audio ? *_audio : Engine::Audio::Get();
    if (audio.Has(sound)) audio.Play(sound);
}

}  // namespace Services::Impact
