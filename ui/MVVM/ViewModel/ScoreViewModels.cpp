/*
 * Connects the score and result widgets to their models. The three per-colour popups give each
 * colour an independent show/hide model and publish them in a fixed order. The star holder instead
 * puts a counter between a model and five stars: each show command picks the next star, and the
 * widget's completion event is routed back to the star the counter last passed. Stars and effects
 * have separate counters, and both return to zero when the holder is shown, hidden or reset. Awake
 * must run before OnEnable or any callback, since it creates every model.
 */
#include "ui/MVVM/ViewModel/ScoreViewModels.h"

namespace UI::MVVM::ViewModel {

using UI::MVVM::Model::ShowHideModel;

// Each string repeats the name of the field before it and is used only in the error for an unset
// channel. After renaming a field, change its string too, or the error names the wrong one.
void ScoresPopupViewModel::Awake() {
    _blackModel = MakeShowHideModel(&_showBlackScoresPopupGE, "_showBlackScoresPopupGE", &_hideBlackScoresPopupGE,
                                    "_hideBlackScoresPopupGE");
    _blueModel = MakeShowHideModel(&_showBlueScoresPopupGE, "_showBlueScoresPopupGE", &_hideBlueScoresPopupGE,
                                   "_hideBlueScoresPopupGE");
    _redModel = MakeShowHideModel(&_showRedScoresPopupGE, "_showRedScoresPopupGE", &_hideRedScoresPopupGE,
                                  "_hideRedScoresPopupGE");
}
// Stops at the first unset channel: with _blueModelGE missing, black is announced but blue and red
// are not.
void ScoresPopupViewModel::OnEnable() {
    Announce(_blackModelGE, _blackModel, "_blackModelGE");
    Announce(_blueModelGE, _blueModel, "_blueModelGE");
    Announce(_redModelGE, _redModel, "_redModelGE");
}

void WinsStarPopupViewModel::Awake() {
    _blackWinsModel =
        MakeShowHideModel(&_showBlackWinsStarGE, "_showBlackWinsStarGE", &_hideBlackWinsStarGE, "_hideBlackWinsStarGE");
    _blueWinsModel =
        MakeShowHideModel(&_showBlueWinsStarGE, "_showBlueWinsStarGE", &_hideBlueWinsStarGE, "_hideBlueWinsStarGE");
    _redWinsModel =
        MakeShowHideModel(&_showRedWinsStarGE, "_showRedWinsStarGE", &_hideRedWinsStarGE, "_hideRedWinsStarGE");
}
void WinsStarPopupViewModel::OnEnable() {
    Announce(_blackWinsModelGE, _blackWinsModel, "_blackWinsModelGE");
    Announce(_blueWinsModelGE, _blueWinsModel, "_blueWinsModelGE");
    Announce(_redWinsModelGE, _redWinsModel, "_redWinsModelGE");
}

void WonPopupViewModel::Awake() {
    _blackPopupModel =
        MakeShowHideModel(&_showBlackWonPopupGE, "_showBlackWonPopupGE", &_hideBlackWonPopupGE, "_hideBlackWonPopupGE");
    _bluePopupModel =
        MakeShowHideModel(&_showBlueWonPopupGE, "_showBlueWonPopupGE", &_hideBlueWonPopupGE, "_hideBlueWonPopupGE");
    _redPopupModel =
        MakeShowHideModel(&_showRedWonPopupGE, "_showRedWonPopupGE", &_hideRedWonPopupGE, "_hideRedWonPopupGE");
}
// Publishes the models that Awake built, so enabling the popup again repeats the announcement
// without losing callbacks already set on them.
void WonPopupViewModel::OnEnable() {
    Announce(_blackPopupModelGE, _blackPopupModel, "_blackPopupModelGE");
    Announce(_bluePopupModelGE, _bluePopupModel, "_bluePopupModelGE");
    Announce(_redPopupModelGE, _redPopupModel, "_redPopupModelGE");
}

// The models are built by hand instead of with MakeShowHideModel because these commands do more
// than raise a channel: they reset the counters or choose a star.
void ScoreStarsHolderPopupViewModel::Awake() {
    _holderModel = std::make_shared<ShowHideModel>();
    _holderModel->ShowCommand() = [this] { ShowPopup(); };
    _holderModel->HideCommand() = [this] { HidePopup(); };
    _scoreStarMetaViewModel = std::make_shared<ShowHideModel>();
    _scoreStarMetaViewModel->ShowCommand() = [this] { ShowAScoreStarCommand(); };
    _scoreStarEffectMetaViewModel = std::make_shared<ShowHideModel>();
    _scoreStarEffectMetaViewModel->ShowCommand() = [this] { ShowAScoreStarEffectCommand(); };

    using Op = void (ScoreStarsHolderPopupViewModel::*)();
    // The order matters: entry k is the star shown when the counter stands at k, so entry 0 is
    // star one and entry 4 is star five.
    const Op stars[5] = {&ScoreStarsHolderPopupViewModel::ShowScoreStarOne, &ScoreStarsHolderPopupViewModel::ShowScoreStarTwo,
                         &ScoreStarsHolderPopupViewModel::ShowScoreStarThree,
                         &ScoreStarsHolderPopupViewModel::ShowScoreStarFour,
                         &ScoreStarsHolderPopupViewModel::ShowScoreStarFive};
    const Op effects[5] = {&ScoreStarsHolderPopupViewModel::ShowScoreStarEffectOne,
                           &ScoreStarsHolderPopupViewModel::ShowScoreStarEffectTwo,
                           &ScoreStarsHolderPopupViewModel::ShowScoreStarEffectThree,
                           &ScoreStarsHolderPopupViewModel::ShowScoreStarEffectFour,
                           &ScoreStarsHolderPopupViewModel::ShowScoreStarEffectFive};
    for (int k = 0; k < 5; ++k) {
        _scoreStarModels[k] = std::make_shared<ShowHideModel>();
        // The method pointer is copied into the lambda because the tables are local to Awake and
        // are gone by the time a command runs. The captured this means the holder must still exist
        // then.
        _scoreStarModels[k]->ShowCommand() = [this, op = stars[k]] { (this->*op)(); };
        _scoreStarEffectModels[k] = std::make_shared<ShowHideModel>();
        _scoreStarEffectModels[k]->ShowCommand() = [this, op = effects[k]] { (this->*op)(); };
    }
}

void ScoreStarsHolderPopupViewModel::OnEnable() {
    Announce(_holderModelGE, _holderModel, "_holderModelGE");
    Announce(_scoreStarsModelGE, _scoreStarMetaViewModel, "_scoreStarsModelGE");
    Announce(_scoreStarEffectsModelGE, _scoreStarEffectMetaViewModel, "_scoreStarEffectsModelGE");
}

// The counters are cleared before the raise, so a listener that shows a star straight away starts
// with star one.
void ScoreStarsHolderPopupViewModel::ShowPopup() {
    _currentScoreStar = _currentScoreStarEffect = 0;
    Raise(_showScoreStarHolder, "_showScoreStarHolder");
}
// After this a late star event finds the counter at zero, so it reaches the stars model but no
// single star.
void ScoreStarsHolderPopupViewModel::HidePopup() {
    _currentScoreStar = _currentScoreStarEffect = 0;
    Raise(_hideScoreStarHolder, "_hideScoreStarHolder");
}
// Clears the counters as the other two do, but is called directly; Awake ties it to no model
// command.
void ScoreStarsHolderPopupViewModel::ResetHolder() {
    _currentScoreStar = _currentScoreStarEffect = 0;
    Raise(_resetScoreStarHolder, "_resetScoreStarHolder");
}

// Example: with the counter at 2, index is 2, the counter becomes 3 and star three is shown. With
// the counter at 5 it becomes 6 and no star is shown.
void ScoreStarsHolderPopupViewModel::ShowAScoreStarCommand() {
    int32_t index = _currentScoreStar;
    // Counted before the star's own command runs: a star that completes within
    // its command must already find itself as the one just shown.
    ++_currentScoreStar;
    if (index >= 0 && index <= 4) _scoreStarModels[index]->ShowCommand()();
}
// Uses its own counter, so effects may lag behind the stars or run ahead of them without changing
// which star comes next.
void ScoreStarsHolderPopupViewModel::ShowAScoreStarEffectCommand() {
    int32_t index = _currentScoreStarEffect;
    ++_currentScoreStarEffect;
    if (index >= 0 && index <= 4) _scoreStarEffectModels[index]->ShowCommand()();
}

// The counter is one past the star last shown, hence the minus one: after the third show it is 3
// and model 2, star three, is told. The event itself does not say which star finished, so a show
// should complete before the next one starts.
void ScoreStarsHolderPopupViewModel::AScoreStarShowedCallback() {
    if (_currentScoreStar >= 1 && _currentScoreStar <= 5) _scoreStarModels[_currentScoreStar - 1]->ShowedCallback()();
    // Must come last. If this callback asks for the next star, the counter moves on, and a star
    // lookup made afterwards would pick the wrong star.
    _scoreStarMetaViewModel->ShowedCallback()();
}
// Hiding does not count backwards: each hide event goes to the star last shown, until the counter
// changes.
void ScoreStarsHolderPopupViewModel::AScoreStarHidedCallback() {
    if (_currentScoreStar >= 1 && _currentScoreStar <= 5) _scoreStarModels[_currentScoreStar - 1]->HidedCallback()();
    _scoreStarMetaViewModel->HidedCallback()();
}
void ScoreStarsHolderPopupViewModel::AScoreStarEffectShowed() {
    if (_currentScoreStarEffect >= 1 && _currentScoreStarEffect <= 5)
        _scoreStarEffectModels[_currentScoreStarEffect - 1]->ShowedCallback()();
    _scoreStarEffectMetaViewModel->ShowedCallback()();
}
// Before any effect has been shown the counter is 0, so the range check skips the single effect
// and only the effects model is told.
void ScoreStarsHolderPopupViewModel::AScoreStarEffectHided() {
    if (_currentScoreStarEffect >= 1 && _currentScoreStarEffect <= 5)
        _scoreStarEffectModels[_currentScoreStarEffect - 1]->HidedCallback()();
    _scoreStarEffectMetaViewModel->HidedCallback()();
}

}  // namespace UI::MVVM::ViewModel
