/*
 * Splits the work at the prompt's report: enter() subscribes and sends the show command, and
 * showed() does the rest when the report arrives. showed() looks up the arm in the scene at that
 * moment, sends the two camera events, then lets the game type choose the trigger. An arm that
 * cannot be found stops all of that with an exception.
 */
#include "match/States/TutorialState.h"

#include <stdexcept>

#include "engine/core/Errors.h"
#include "wrestlers/MVVM/View/CharArmView.h"

namespace Logic::StateMachine::GamePlay {

void TutorialState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task TutorialState::enter() {
    co_await BaseWorkDone();
    auto& popup = Require(_pressButtonPopupModel, "_pressButtonPopupModel");
    _subscriptions.Add(_pressButtonPopupModel, popup.ShowedCallback(),
                       Guarded(&TutorialState::showed, "showed"));
    popup.ShowCommand()();
}

// The popup stays on screen; the ready states hide it.
void TutorialState::showed() {
    Engine::SceneObject* pair = Object().GetScene().FindWithTag("Player");
    if (!pair) throw Engine::NullReferenceError("CharsView is not on the scene!");
    auto* arm = pair->GetComponentInChildren<Chars::MVVM::View::CharArmView>();
    if (!arm) throw Engine::NullReferenceError("CharArmView is null!");
    // The target is the arm's own transform, not the tagged object's, and it goes out before
    // following starts.
    Raise(_passCharsToCameraGE, &arm->GetTransform(), "_passCharsToCameraGE");
    Raise(_startCamFollowGE, "_startCamFollowGE");
    switch (_gameType.Value()) {
        case kOnePlayerGame: Fire("BlueButton"); break;
        case kTwoPlayersGame: Fire("BlueAndRedButtons"); break;
        default: throw std::invalid_argument("GamePlayState -- GameTypeValue is missing!");
    }
}

}  // namespace Logic::StateMachine::GamePlay
