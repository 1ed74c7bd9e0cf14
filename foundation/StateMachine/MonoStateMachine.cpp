/*
 * Builds a trigger machine over a set of states and turns its transitions into their OnStateEnter
 * and OnStateExit calls. The trigger machine stays empty until CreateMachine, and firing,
 * configuring or installing the handler before that throws. AdoptStates does not depend on it, but
 * must run before a state fires triggers through its Machine pointer.
 */
#include "foundation/StateMachine/MonoStateMachine.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace StateMachine::Mono {

void MonoStateMachine::Awake() { _machineName = Name(); }

void MonoStateMachine::Fire(std::string_view trigger) {
    if (!_machine)
        throw Engine::NullReferenceError("machine " + _machineName + " got trigger \"" + std::string(trigger) +
                                         "\" before Init: it is inert until Init has run");
    _machine->Fire(trigger);
}

void MonoStateMachine::AdoptStates(std::initializer_list<IMonoState*> states) {
    // Positions count from 0, so an unset second state is reported as #1, after the first has
    // already been adopted.
    size_t index = 0;
    for (IMonoState* state : states) {
        if (!state)
            throw Engine::NullReferenceError("machine " + _machineName + ": state #" + std::to_string(index) +
                                             " is not set in the scene");
        state->SetMachine(this);
        ++index;
    }
}

void MonoStateMachine::CreateMachine(IMonoState* startup) {
    if (!startup) throw Engine::NullReferenceError("machine " + _machineName + ": the startup state is not set");
    // A second call replaces the trigger machine, so its states and handler have to be configured
    // again.
    _machine.emplace(startup);
}

MonoStateMachine::TriggerMachine::StateConfiguration MonoStateMachine::ConfigureState(IMonoState* state,
                                                                                      StateFlags onEnter,
                                                                                      StateFlags onExit) {
    if (!_machine) throw Engine::NullReferenceError("machine " + _machineName + ": ConfigureState before CreateMachine");
    if (!state) throw Engine::NullReferenceError("machine " + _machineName + ": a configured state is not set");
    // Every entry is logged as "<machine>: <state object>", e.g. "GameSM: MainState".
    auto* component = dynamic_cast<Engine::Component*>(state);
    // The text is built once here and copied into the entry action, so renaming the object later
    // does not change the log. A state that is no component falls back to its ToString().
    std::string entered = _machineName + ": " + (component ? component->Name() : state->ToString());
    return _machine->Configure(state)
        .OnEntry([state, onEnter, entered] {
            Engine::Log::Info("{0}", entered);
            state->OnStateEnter(onEnter.clearStatus, onEnter.mvvms);
        })
        .OnExit([state, onExit] { state->OnStateExit(onExit.clearStatus, onExit.mvvms); });
}

void MonoStateMachine::InstallUnhandledTriggerHandler() {
    if (!_machine) throw Engine::NullReferenceError("machine " + _machineName + ": handler before CreateMachine");
    _machine->OnUnhandledTrigger([this](IMonoState* state, const std::string& trigger) {
        // For a state object Idle in machine GameSM, trigger Play reads "GameSM UnhandledTrigger.
        // State:Idle in GameSM, Trigger:Play".
        throw std::invalid_argument(
            fmt::format("{0} UnhandledTrigger. State:{1}, Trigger:{2}", _machineName, state->ToString(), trigger));
    });
}

}  // namespace StateMachine::Mono
