/*
 * Wraps the base enter and exit with a visit count and the removal of model subscriptions, and
 * gives states checked ways to raise channels, fire triggers and invoke commands. These helpers
 * test their pointer or command before using it and throw an error that names the state.
 */
#include "foundation/StateMachine/FlowState.h"

namespace StateMachine::Mono {

void FlowState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    // Counting comes before the base work, so a number taken in an earlier visit already fails
    // StillIn. From 4, entry makes 5 and the exit 6.
    ++_visit;
    MonoState::OnStateEnter(clearStatus, activateMVVMs);
}

// What the state added to its models goes first, so nothing of a left
// state hears them.
void FlowState::OnStateExit(bool clearStatus, bool deactivateMVVMs) {
    _subscriptions.Clear();
    ++_visit;
    MonoState::OnStateExit(clearStatus, deactivateMVVMs);
}

std::string FlowState::missing(const char* field, const char* what) const {
    return ToString() + ": " + field + " " + what;
}

void FlowState::Raise(const std::shared_ptr<Core::Events::GameEvent>& channel, const char* field) const {
    if (!channel) throw Engine::NullReferenceError(missing(field, "is not set in the scene"));
    channel->Raise(Name());
}

void FlowState::Fire(std::string_view trigger) const {
    if (!Machine)
        throw Engine::NullReferenceError(ToString() + ": no machine to fire \"" + std::string(trigger) + "\" (its Init has not run)");
    Machine->Fire(trigger);
}

void FlowState::Invoke(const Engine::DelegateFunction<void()>& command, const char* what) const {
    if (!command)
        throw Engine::NullReferenceError(ToString() + ": " + what +
                                         " is not bound (the screen's meta view model binds it when it announces the model)");
    command();
}

}  // namespace StateMachine::Mono
