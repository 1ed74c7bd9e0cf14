/*
 * Runs one entry as a task: clear four flags, subscribe to the button and arrow popups, command
 * Blue and Red on both, then wait until the four flags are set and fire "Done". The handlers only
 * set flags, so the reports may come in any order.
 */
#include "match/States/BlueAndRedButtonsState.h"

namespace Logic::StateMachine::GamePlay {

void BlueAndRedButtonsState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task BlueAndRedButtonsState::enter() {
    co_await BaseWorkDone();
    // A later round enters this state again; flags still true from the last one would end the wait
    // at once.
    _redButtonShowed = _blueButtonShowed = _redArrowShowed = _blueArrowShowed = false;
    auto& button = Require(_playerButtonPopupModel, "_playerButtonPopupModel");
    auto& arrow = Require(_playerButtonArrowPopupModel, "_playerButtonArrowPopupModel");
    _subscriptions.Add(_playerButtonPopupModel, button.ShowedCallback(),
                       Guarded(&BlueAndRedButtonsState::buttonShowed, "buttonShowed"));
    _subscriptions.Add(_playerButtonArrowPopupModel, arrow.ShowedCallback(),
                       Guarded(&BlueAndRedButtonsState::arrowShowed, "arrowShowed"));
    button.ShowCommand()(PlayerButtonType::Blue);
    button.ShowCommand()(PlayerButtonType::Red);
    arrow.ShowCommand()(PlayerButtonType::Blue);
    arrow.ShowCommand()(PlayerButtonType::Red);
    // One flag per popup and colour, not a count: Blue reported twice leaves the Red flag false
    // and the wait goes on.
    co_await Engine::WaitUntil(
        [this] { return _redButtonShowed && _blueButtonShowed && _redArrowShowed && _blueArrowShowed; });
    Fire("Done");
}

void BlueAndRedButtonsState::buttonShowed(PlayerButtonType type) {
    if (type == PlayerButtonType::Blue) _blueButtonShowed = true;
    else if (type == PlayerButtonType::Red) _redButtonShowed = true;
}

void BlueAndRedButtonsState::arrowShowed(PlayerButtonType type) {
    if (type == PlayerButtonType::Blue) _blueArrowShowed = true;
    else if (type == PlayerButtonType::Red) _redArrowShowed = true;
}

}  // namespace Logic::StateMachine::GamePlay
