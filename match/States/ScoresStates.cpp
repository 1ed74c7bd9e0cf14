/*
 * Awards one star to the colour of the state and plays the scoring sequence. The base class adds
 * the star, shows it with its effect and the popup, and after a delay calls hideButtons(). The
 * colour classes decide which player buttons to hide and, in buttonHided(), when enough of them
 * are gone to hide the popup. The popup's hidden callback then destroys the wrestlers and fires
 * "Won" or "Done".
 */
#include "match/States/ScoresStates.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Logic::StateMachine::GamePlay {

void ScoresState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

// Turns clicks off on every exit, whichever trigger caused it.
void ScoresState::OnStateExit(bool clearStatus, bool deactivateMVVMs) {
    FlowState::OnStateExit(clearStatus, deactivateMVVMs);
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
}

// Returns a reference to the member itself, so enter() writes the same count that
// scoresPopupHided() later compares.
IntReference& ScoresState::stars() {
    switch (_colour) {
        case CharType::Blue: return _blueScore;
        case CharType::Red: return _redScore;
        case CharType::Black: break;
    }
    // Black ends here, as would a value outside the enum.
    return _blackScore;
}

Engine::Task ScoresState::enter() {
    co_await BaseWorkDone();
    // Left over from an earlier score, these flags would let the popup hide too early or skip the
    // wait for the star.
    _redHided = _blueHided = _scoreShowed = _scoreEffectShowed = false;
    auto& popup = Require(_scoresPopupModel, "_scoresPopupModel");
    auto& holder = Require(_scoreStarsHolderModel, "_scoreStarsHolderModel");
    auto& buttons = Require(_playerButtonPopupModel, "_playerButtonPopupModel");
    _subscriptions.Add(_scoresPopupModel, popup.PopupShowedCallback(),
                       Guarded(&ScoresState::scoresPopupShowed, "scoresPopupShowed"));
    _subscriptions.Add(_scoresPopupModel, popup.PopupHidedCallback(),
                       Guarded(&ScoresState::scoresPopupHided, "scoresPopupHided"));
    _subscriptions.Add(_playerButtonPopupModel, buttons.HidedCallback(),
                       Guarded(&ScoresState::buttonHided, "buttonHided"));
    _subscriptions.Add(_scoreStarsHolderModel, holder.ScoreShowedCallback(),
                       Guarded(&ScoresState::scoreShowed, "scoreShowed"));
    _subscriptions.Add(_scoreStarsHolderModel, holder.ScoreEffectShowedCallback(),
                       Guarded(&ScoresState::scoreEffectShowed, "scoreEffectShowed"));

    IntReference& count = stars();
    // A Blue count of 4 becomes 5 here, and that stored 5 is what makes the sequence end in "Won".
    Write(count, count.Value() + 1, _colour == CharType::Blue  ? "_blueScore"
                                                         : _colour == CharType::Red ? "_redScore"
                                                                                    : "_blackScore");
    logScore();
    // The limit itself passes: 5 goes on, 6 throws before anything is shown, though the count has
    // already been written.
    if (count.Value() > kWinningStars) throw std::runtime_error(_overLimitMessage);
    // Tested per colour, so a match in which Blue and then Black get their first star raises it
    // twice.
    if (count.Value() == 1) Raise(_prepareRateusGE, "_prepareRateusGE");
    holder.ShowScoreCommand()(_colour);
    holder.ShowScoreEffectCommand()(_colour);
    popup.ShowPopupCommand()(_colour);
}

// Blue first, then Black in a one-player game or Red in a two-player game.
void ScoresState::logScore() {
    // Any game type other than two-player logs the Black count.
    const bool twoPlayers = _gameType.Value() == kTwoPlayersGame;
    const IntReference& other = twoPlayers ? _redScore : _blackScore;
    Engine::Log::Info("Score: {0} (Blue {1}, {2} {3})", ::ToString(_colour), _blueScore.Value(),
                      twoPlayers ? "Red" : "Black", other.Value());
}

// A report for another colour is an error and leaves the flag unset, so it cannot end the wait in
// scoresPopupHided().
void ScoresState::scoreShowed(CharType type) {
    if (type != _colour) throw std::invalid_argument("CharType is missing!");
    _scoreShowed = true;
}

void ScoresState::scoreEffectShowed(CharType type) {
    if (type != _colour) throw std::invalid_argument("CharType is missing!");
    _scoreEffectShowed = true;
}

// The delay keeps the popup and the buttons on screen together for a moment before the colour
// class starts hiding.
Engine::Task ScoresState::scoresPopupShowed(CharType) {
    co_await Engine::Delay(1000);
    hideButtons();
}

Engine::Task ScoresState::scoresPopupHided(CharType) {
    // Both the star and its effect must have reported; they may do so before the popup hides, and
    // then the wait ends at once.
    if (waitsForStar()) co_await Engine::WaitUntil([this] { return _scoreShowed && _scoreEffectShowed; });
    // The wrestlers stay until the popup has gone, and are destroyed before the trigger moves the
    // machine on.
    Require(_charsModel, "_charsModel").DestroyCommand()();
    Fire(stars().Value() == kWinningStars ? "Won" : "Done");
}

void ScoresState::hidePopup() { _scoresPopupModel->HidePopupCommand()(_colour); }
void ScoresState::hideButton(PlayerButtonType type) { _playerButtonPopupModel->HideCommand()(type); }

// Other game types hide no button, so no hidden callback follows from here to close the popup.
void BlueScoresState::hideButtons() {
    const int gameType = _gameType.Value();
    if (gameType == kTwoPlayersGame) {
        hideButton(PlayerButtonType::Red);
        hideButton(PlayerButtonType::Blue);
    } else if (gameType == kOnePlayerGame) {
        hideButton(PlayerButtonType::Blue);
    }
}

void BlueScoresState::buttonHided(PlayerButtonType type) {
    if (type == PlayerButtonType::Red) _redHided = true;
    else if (type == PlayerButtonType::Blue) _blueHided = true;
    const int gameType = _gameType.Value();
    // In a two-player game the first button to report only sets its flag; the second one, in
    // either order, hides the popup.
    if ((gameType == kOnePlayerGame && _blueHided) || (gameType == kTwoPlayersGame && _blueHided && _redHided))
        hidePopup();
}

void RedScoresState::hideButtons() {
    if (_gameType.Value() != kTwoPlayersGame) return;
    hideButton(PlayerButtonType::Red);
    hideButton(PlayerButtonType::Blue);
}

// Red scores only in two-player games, so a button report under another game type is treated as an
// error.
void RedScoresState::buttonHided(PlayerButtonType type) {
    if (_gameType.Value() != kTwoPlayersGame) throw std::invalid_argument("GameType is missing!");
    if (type == PlayerButtonType::Red) _redHided = true;
    else if (type == PlayerButtonType::Blue) _blueHided = true;
    if (_blueHided && _redHided) hidePopup();
}

// Black plays only against Blue, so there is a single button to hide.
void BlackScoresState::hideButtons() {
    if (_gameType.Value() == kOnePlayerGame) hideButton(PlayerButtonType::Blue);
}

// Needs no flags or colour check: only one button was asked to hide, so its report is enough.
void BlackScoresState::buttonHided(PlayerButtonType) { hidePopup(); }

}  // namespace Logic::StateMachine::GamePlay
