/*
 * Entering starts a task that waits for the base work, subscribes to both popups and commands them
 * to show Blue. The task ends there: the button's handler fires "Done" when the report arrives,
 * and the arrow's handler only checks the colour.
 */
#include "match/States/BlueButtonState.h"

#include <stdexcept>

namespace Logic::StateMachine::GamePlay {

void BlueButtonState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task BlueButtonState::enter() {
    co_await BaseWorkDone();
    auto& button = Require(_playerButtonPopupModel, "_playerButtonPopupModel");
    auto& arrow = Require(_playerButtonArrowPopupModel, "_playerButtonArrowPopupModel");
    // Subscribed before the commands below, so a report raised while a command runs is still
    // received.
    _subscriptions.Add(_playerButtonPopupModel, button.ShowedCallback(),
                       Guarded(&BlueButtonState::buttonShowed, "buttonShowed"));
    _subscriptions.Add(_playerButtonArrowPopupModel, arrow.ShowedCallback(),
                       Guarded(&BlueButtonState::arrowShowed, "arrowShowed"));
    button.ShowCommand()(PlayerButtonType::Blue);
    arrow.ShowCommand()(PlayerButtonType::Blue);
}

// The state does not wait for the arrow.
void BlueButtonState::buttonShowed(PlayerButtonType type) {
    // The throw skips Fire, so a wrong colour does not end the state; Guarded logs the error.
    if (type != PlayerButtonType::Blue) throw std::invalid_argument("OnePlayGame but button type is Red!");
    Fire("Done");
}

void BlueButtonState::arrowShowed(PlayerButtonType type) {
    if (type != PlayerButtonType::Blue) throw std::invalid_argument("OnePlayGame but button arrow type is Red!");
}

}  // namespace Logic::StateMachine::GamePlay
