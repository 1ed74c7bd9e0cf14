/*
 * Joins the two wrestlers' models into one pair, passes pair commands on to them and turns a head
 * touching the ground into a score for the other side. joinModels waits until both model callbacks
 * have run, announces the pair's object and then subscribes to the heads. Score subscriptions
 * exist only while the component is enabled and the pair has been reported; retirement to the pool
 * resets all of this for the next use.
 */
#include "wrestlers/MVVM/View/CharsView.h"

#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"

namespace Chars::MVVM::View {

void CharsView::Start() { joinModels(_use); }

void CharsView::OnPoolRetired() {
    _scoreSubscriptions.Clear();
    // Marks waits begun before retirement as outdated. If one began with use 4, _use is now 5, so
    // when the next models arrive it leaves quietly and only the new wait reports the pair.
    ++_use;
    _leftModelInited = false;
    _rightModelInited = false;
    _leftModel.reset();
    _rightModel.reset();
    _reported = false;
}

void CharsView::OnPoolRestart() { joinModels(_use); }

Engine::Task CharsView::joinModels(uint32_t use) {
    co_await Engine::WaitUntil([this] { return _leftModelInited && _rightModelInited; });
    if (use != _use) co_return;  // the pair was retired meanwhile
    if (!_passGOGE) throw Engine::NullReferenceError("CharsView on \"" + Name() + "\" has no _passGOGE");
    _passGOGE->Raise(&Object(), Name());
    // _reported is set after the announcement, so a model replaced during Raise is not hooked by
    // its callback but by the hookScores call below.
    _reported = true;
    if (IsActiveAndEnabled()) hookScores();
}

void CharsView::OnEnable() {
    if (_reported) hookScores();
}
void CharsView::OnDisable() { _scoreSubscriptions.Clear(); }
void CharsView::OnDestroy() { _scoreSubscriptions.Clear(); }

void CharsView::hookScores() {
    // Runs again on enabling or when a model is replaced; clearing first keeps one handler per
    // head, so a touch is not scored twice.
    _scoreSubscriptions.Clear();
    _scoreSubscriptions.Add(_leftModel, _leftModel->OnHeadSmashedGroundCallback(),
                            Engine::Bind(this, &CharsView::leftHeadSmashed));
    _scoreSubscriptions.Add(_rightModel, _rightModel->OnHeadSmashedGroundCallback(),
                            Engine::Bind(this, &CharsView::rightHeadSmashed));
}

// A model announced again after the pair was reported takes over the score
// handler of that side; the old model is let go.
void CharsView::LeftCharModelCallback(std::shared_ptr<Model::ICharModel> model) {
    _leftModel = std::move(model);
    _leftModelInited = true;
    if (_reported && IsActiveAndEnabled()) hookScores();
}
void CharsView::RightCharModelCallback(std::shared_ptr<Model::ICharModel> model) {
    _rightModel = std::move(model);
    _rightModelInited = true;
    if (_reported && IsActiveAndEnabled()) hookScores();
}

void CharsView::StartupCharsViewCallback() {}

void CharsView::ReleaseCharsCallback() {
    if (!Joined()) return;
    // Both wrestlers get their leg commands before either arm is released, so they are let go with
    // closing already under way.
    closeLegs(_leftModel.get());
    closeLegs(_rightModel.get());
    _leftModel->ReleaseArmCommand().Invoke();
    _rightModel->ReleaseArmCommand().Invoke();
}

void CharsView::OpenLeftCharLegCallback() {
    if (Joined()) openLegs(_leftModel.get());
}
void CharsView::CloseLeftCharLegCallback() {
    if (Joined()) closeLegs(_leftModel.get());
}
void CharsView::OpenRightCharLegCallback() {
    if (Joined()) openLegs(_rightModel.get());
}
void CharsView::CloseRightCharLegCallback() {
    if (Joined()) closeLegs(_rightModel.get());
}

void CharsView::openLegs(Model::ICharModel* model) {
    model->OpenLowerLegCommand().Invoke();
    model->OpenUpperLegCommand().Invoke();
}
void CharsView::closeLegs(Model::ICharModel* model) {
    model->CloseLowerLegCommand().Invoke();
    model->CloseUpperLegCommand().Invoke();
}

void CharsView::leftHeadSmashed() {
    // The sides cross on purpose: the left head on the ground is a point for the right.
    if (!_rightScoresGE) throw Engine::NullReferenceError("CharsView on \"" + Name() + "\" has no _rightScoresGE");
    _rightScoresGE->Raise(Name());
}
void CharsView::rightHeadSmashed() {
    if (!_leftScoresGE) throw Engine::NullReferenceError("CharsView on \"" + Name() + "\" has no _leftScoresGE");
    _leftScoresGE->Raise(Name());
}

}  // namespace Chars::MVVM::View
