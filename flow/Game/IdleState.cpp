/*
 * Turns menu clicks and the match's requests into triggers of the game machine. Clicks arrive
 * through subscriptions that each visit adds after its base work, while the rate-us request
 * arrives by channel and is decided from stored preferences.
 */
#include "flow/Game/IdleState.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace Logic::StateMachine::Game {

using Engine::Preferences;

void IdleState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter(Visit());
}

Engine::Task IdleState::enter(uint64_t visit) {
    co_await BaseWorkDone();
    if (!StillIn(visit)) co_return;
    // Goes out again on later visits too, for example on the return from a match start or from the
    // rate-us prompt.
    Raise(_startTuningGE, "_startTuningGE");
    // This state is entered without clearing its status, so the model stored when MainState
    // switched the menu on is still the one used here.
    auto& model = Require(_mainModel, "_mainModel");
    _subscriptions.Add(_mainModel, model.OnePlayerClickedCallback(), Engine::Bind(this, &IdleState::onePlayerClicked));
    _subscriptions.Add(_mainModel, model.TwoPlayersClickedCallback(),
                       Engine::Bind(this, &IdleState::twoPlayersClicked));
}

void IdleState::onePlayerClicked() {
    // Taps go off before the trigger, so a second click cannot choose another game while the menu
    // is hiding.
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    Fire("OnePlayer");
}

void IdleState::twoPlayersClicked() {
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    Fire("TwoPlayers");
}

void IdleState::ShowRateusCallback() {
    if (Preferences::GetString("RATE", "") == "DONE") {
        Raise(_rateusDoneGE, "_rateusDoneGE");
        return;
    }
    const int32_t n = Preferences::GetInt("RATEUS", 0);
    if (n > 2) {
        // Reset before the fire, so the count starts over even if AndroidRateusState holds no
        // prepared review and skips the popup.
        Preferences::SetInt("RATEUS", 0);
        if (Engine::Log::Wanted(Engine::LogLevel::Info)) Engine::Log::Info(std::string("Rate-us prompt due"));
        // AndroidRateusState answers the match (now or when its popup has hidden).
        Fire("Rateus");
    } else {
        Preferences::SetInt("RATEUS", n + 1);
        Raise(_rateusDoneGE, "_rateusDoneGE");
    }
    Preferences::Save();
}

}  // namespace Logic::StateMachine::Game
