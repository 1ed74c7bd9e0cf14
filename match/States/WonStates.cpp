/*
 * Moves along a chain in which each popup report triggers the next step: enter() requests only the
 * star, winShowed() hides it, winHided() brings up the won popup and wonShowed() ends the state.
 * Each report carries a colour, and check() throws when it is not this state's. The two pauses add
 * up to 3000 ms, on top of the popups' own showing and hiding.
 */
#include "match/States/WonStates.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Logic::StateMachine::GamePlay {

void WonState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task WonState::enter() {
    co_await BaseWorkDone();
    logResult();
    auto& wins = Require(_winsStarPopupModel, "_winsStarPopupModel");
    auto& won = Require(_wonPopupModel, "_wonPopupModel");
    _subscriptions.Add(_winsStarPopupModel, wins.PopupShowedCallback(),
                       Guarded(&WonState::winShowed, "winShowed"));
    _subscriptions.Add(_winsStarPopupModel, wins.PopupHidedCallback(),
                       Guarded(&WonState::winHided, "winHided"));
    _subscriptions.Add(_wonPopupModel, won.PopupShowedCallback(),
                       Guarded(&WonState::wonShowed, "wonShowed"));
    wins.ShowPopupCommand()(_colour);
}

// Black and Red only ever play against Blue; Blue's opponent follows the game type.
void WonState::logResult() {
    int winner = 0, other = 0;
    switch (_colour) {
        case CharType::Blue:
            winner = _blueScore.Value();
            // With Blue 5, Red 2 and Black 0, a two-player game logs 5:2; any other game type logs
            // 5:0.
            other = _gameType.Value() == kTwoPlayersGame ? _redScore.Value() : _blackScore.Value();
            break;
        case CharType::Red:
            winner = _redScore.Value();
            other = _blueScore.Value();
            break;
        case CharType::Black:
            winner = _blackScore.Value();
            other = _blueScore.Value();
            break;
    }
    Engine::Log::Info("Match won by {0} {1}:{2}", ::ToString(_colour), winner, other);
}

void WonState::check(CharType type) const {
    if (type != _colour) throw std::invalid_argument(std::string("type is not ") + ::ToString(_colour) + "!");
}

Engine::Task WonState::winShowed(CharType type) {
    // Checked before the pause, so a report for another colour throws without hiding the star.
    check(type);
    co_await Engine::Delay(1500);
    _winsStarPopupModel->HidePopupCommand()(_colour);
}

void WonState::winHided(CharType type) {
    check(type);
    _wonPopupModel->ShowPopupCommand()(_colour);
}

Engine::Task WonState::wonShowed(CharType type) {
    check(type);
    co_await Engine::Delay(1500);
    Fire("Done");
}

}  // namespace Logic::StateMachine::GamePlay
