/*
 * Asks for the terms of service and remembers the acceptance in the preferences store. Entry
 * starts a coroutine that subscribes to the terms model and then either shows it or fires "Done"
 * directly. On the shown path the model's callbacks carry on: taps come on, the answer is saved,
 * and the hidden screen ends the state.
 */
#include "flow/App/StartupState.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace Logic::StateMachine::App {

using Engine::Preferences;

void StartupState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    // Taps stay off while the terms screen comes up.
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    enter(Visit());
}

Engine::Task StartupState::enter(uint64_t visit) {
    co_await BaseWorkDone();
    if (!StillIn(visit)) co_return;
    auto& model = Require(_tosModel, "_tosModel");
    // All three are subscribed before ShowCommand is invoked, so a screen that shows within that
    // call is still heard.
    _subscriptions.Add(_tosModel, model.ShowedCallback(), Engine::Bind(this, &StartupState::showed));
    _subscriptions.Add(_tosModel, model.HidedCallback(), Engine::Bind(this, &StartupState::hided));
    _subscriptions.Add(_tosModel, model.OnAcceptedCallback(), Engine::Bind(this, &StartupState::accepted));
    // Exactly "TRUE": any other stored value asks again.
    if (Preferences::GetString("TOS", "") != "TRUE") {
        Invoke(model.ShowCommand(), "_tosModel.ShowCommand");
    } else {
        Engine::Log::Info("Terms of service already accepted");
        Fire("Done");
    }
}

void StartupState::showed() {
    _showed = true;
    Raise(_uiIsClickable, "_uiIsClickable");
}

void StartupState::accepted() {
    Engine::Log::Info("Terms of service accepted");
    Preferences::SetString("TOS", "TRUE");
    // Restarts the count kept by the menu's IdleState: requests reading 0, 1 and 2 only count up,
    // and the fourth, reading 3, is due.
    Preferences::SetInt("RATEUS", 0);
    // Saved ahead of the hide command, because the hidden screen fires "Done" and the machine
    // moves on.
    Preferences::Save();
    _clicked = true;
    Raise(_uiIsNotClickable, "_uiIsNotClickable");
    Invoke(Require(_tosModel, "_tosModel").HideCommand(), "_tosModel.HideCommand");
}

void StartupState::hided() {
    _hided = true;
    Fire("Done");
}

}  // namespace Logic::StateMachine::App
