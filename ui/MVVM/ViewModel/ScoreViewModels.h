// Widget view models of the score and result popups: three per-colour popups
// (one show/hide model per colour, announced Black, Blue, Red) and the score
// star holder of one wrestler.
#pragma once
#include <array>

#include "ui/MVVM/ViewModel/WidgetViewModel.h"

namespace UI::MVVM::ViewModel {

// The three colours are independent: each has its own channels, model and callbacks, and nothing
// here keeps two of them from being shown at once.
class ScoresPopupViewModel : public WidgetViewModel {
public:
    Channel _showBlackScoresPopupGE, _hideBlackScoresPopupGE, _showBlueScoresPopupGE, _hideBlueScoresPopupGE,
        _showRedScoresPopupGE, _hideRedScoresPopupGE;
    // All of one type, so the compiler cannot notice a colour wired to the wrong channel.
    ShowHideModelChannel _blackModelGE, _blueModelGE, _redModelGE;

    void Awake() override;
    void OnEnable() override;
    // Reports that the black popup has finished appearing; the other two colours are not touched.
    void BlackScoresPopupShowedCallback() { _blackModel->ShowedCallback()(); }
    void BlueScoresPopupShowedCallback() { _blueModel->ShowedCallback()(); }
    void RedScoresPopupShowedCallback() { _redModel->ShowedCallback()(); }
    void BlackScoresPopupHidedCallback() { _blackModel->HidedCallback()(); }
    void BlueScoresPopupHidedCallback() { _blueModel->HidedCallback()(); }
    void RedScoresPopupHidedCallback() { _redModel->HidedCallback()(); }

private:
    ShowHideModelPtr _blackModel, _blueModel, _redModel;
};

// Same structure as the scores popup with its own set of channels, so the two can be driven
// separately.
class WinsStarPopupViewModel : public WidgetViewModel {
public:
    Channel _showBlackWinsStarGE, _hideBlackWinsStarGE, _showBlueWinsStarGE, _hideBlueWinsStarGE, _showRedWinsStarGE,
        _hideRedWinsStarGE;
    ShowHideModelChannel _blackWinsModelGE, _blueWinsModelGE, _redWinsModelGE;

    void Awake() override;
    void OnEnable() override;
    void BlackWinsStarShowedCallback() { _blackWinsModel->ShowedCallback()(); }
    void BlackWinsStarHidedCallback() { _blackWinsModel->HidedCallback()(); }
    void BlueWinsStarShowedCallback() { _blueWinsModel->ShowedCallback()(); }
    void BlueWinsStarHidedCallback() { _blueWinsModel->HidedCallback()(); }
    void RedWinsStarShowedCallback() { _redWinsModel->ShowedCallback()(); }
    void RedWinsStarHidedCallback() { _redWinsModel->HidedCallback()(); }

private:
    ShowHideModelPtr _blackWinsModel, _blueWinsModel, _redWinsModel;
};

// This class does not decide who won: it shows whichever colour's model is given the show command.
class WonPopupViewModel : public WidgetViewModel {
public:
    Channel _showBlackWonPopupGE, _hideBlackWonPopupGE, _showBlueWonPopupGE, _hideBlueWonPopupGE, _showRedWonPopupGE,
        _hideRedWonPopupGE;
    ShowHideModelChannel _blackPopupModelGE, _bluePopupModelGE, _redPopupModelGE;

    void Awake() override;
    void OnEnable() override;
    void BlackPopupShowedCallback() { _blackPopupModel->ShowedCallback()(); }
    void BlackPopupHidedCallback() { _blackPopupModel->HidedCallback()(); }
    void BluePopupShowedCallback() { _bluePopupModel->ShowedCallback()(); }
    void BluePopupHidedCallback() { _bluePopupModel->HidedCallback()(); }
    void RedPopupShowedCallback() { _redPopupModel->ShowedCallback()(); }
    void RedPopupHidedCallback() { _redPopupModel->HidedCallback()(); }

private:
    ShowHideModelPtr _blackPopupModel, _bluePopupModel, _redPopupModel;
};

// The row of five stars of one wrestler behind two models: each show of the
// stars model reveals the next star (one to five), each show of the effects
// model the next star's effect. Showing, hiding or resetting the holder starts
// both counts again at one.
//
//   | counter before | ShowAScoreStarCommand      | AScoreStarShowedCallback            |
//   |----------------|----------------------------|-------------------------------------|
//   | 0..4           | show star counter+1, count | -                                   |
//   | 5 or more      | count only (nothing shown) | -                                   |
//   | after: 1..5    | -                          | that star's ShowedCallback, then    |
//   |                |                            | the stars model's ShowedCallback    |
//   | after: other   | -                          | the stars model's ShowedCallback    |
class ScoreStarsHolderPopupViewModel : public WidgetViewModel {
public:
    // Show and hide are raised through the holder model's commands, reset through ResetHolder. All
    // three raises follow a clearing of the counters.
    Channel _showScoreStarHolder, _hideScoreStarHolder, _resetScoreStarHolder;
    // One channel per star, raised by the method of the same number. An unset one is noticed only
    // when that star's turn comes, not when the holder is enabled.
    Channel _showScoreStarOne, _showScoreStarTwo, _showScoreStarThree, _showScoreStarFour, _showScoreStarFive;
    Channel _showScoreStarEffectOne, _showScoreStarEffectTwo, _showScoreStarEffectThree, _showScoreStarEffectFour,
        _showScoreStarEffectFive;
    // Only these three models are announced. The ten models of the single stars and effects stay
    // inside the class and are reached through the counters.
    ShowHideModelChannel _holderModelGE, _scoreStarsModelGE, _scoreStarEffectsModelGE;

    void Awake() override;
    void OnEnable() override;

    // Also the holder model's show command. Calling it while stars are already showing restarts
    // the count, so the next show is star one again.
    void ShowPopup();
    void HidePopup();
    void ResetHolder();
    // Bound to the show command of _scoreStarMetaViewModel. It takes no star number; the caller
    // controls only how often it is called.
    void ShowAScoreStarCommand();
    void ShowAScoreStarEffectCommand();
    // Raises the star's channel without moving the counter. Called directly, its completion event
    // would be credited to whichever star the counter last passed, so the usual route is
    // ShowAScoreStarCommand.
    void ShowScoreStarOne() { Raise(_showScoreStarOne, "_showScoreStarOne"); }
    void ShowScoreStarTwo() { Raise(_showScoreStarTwo, "_showScoreStarTwo"); }
    void ShowScoreStarThree() { Raise(_showScoreStarThree, "_showScoreStarThree"); }
    void ShowScoreStarFour() { Raise(_showScoreStarFour, "_showScoreStarFour"); }
    void ShowScoreStarFive() { Raise(_showScoreStarFive, "_showScoreStarFive"); }
    void ShowScoreStarEffectOne() { Raise(_showScoreStarEffectOne, "_showScoreStarEffectOne"); }
    void ShowScoreStarEffectTwo() { Raise(_showScoreStarEffectTwo, "_showScoreStarEffectTwo"); }
    void ShowScoreStarEffectThree() { Raise(_showScoreStarEffectThree, "_showScoreStarEffectThree"); }
    void ShowScoreStarEffectFour() { Raise(_showScoreStarEffectFour, "_showScoreStarEffectFour"); }
    void ShowScoreStarEffectFive() { Raise(_showScoreStarEffectFive, "_showScoreStarEffectFive"); }

    // Concerns the holder as a whole and leaves both counters alone.
    void PopupShowedCallback() { _holderModel->ShowedCallback()(); }
    void PopupHidedCallback() { _holderModel->HidedCallback()(); }
    // Tells the single star first and the shared stars model second.
    void AScoreStarShowedCallback();
    void AScoreStarHidedCallback();
    void AScoreStarEffectShowed();
    void AScoreStarEffectHided();

    // Number of show commands since the last clearing, not an index: 0 means none yet, and a sixth
    // command makes it 6 although there are five stars.
    int32_t CurrentScoreStar() const { return _currentScoreStar; }
    int32_t CurrentScoreStarEffect() const { return _currentScoreStarEffect; }

private:
    // The holder model controls the whole row; the other two stand for "the next star" and "the
    // next effect", whichever that is at the time.
    ShowHideModelPtr _holderModel, _scoreStarMetaViewModel, _scoreStarEffectMetaViewModel;
    // Entry k belongs to star k + 1, so star five is at index 4.
    std::array<ShowHideModelPtr, 5> _scoreStarModels, _scoreStarEffectModels;
    // Separate from the effect counter below, but cleared together with it.
    int32_t _currentScoreStar = 0;
    int32_t _currentScoreStarEffect = 0;
};

}  // namespace UI::MVVM::ViewModel
