// Base of every flow machine: a component whose child objects hold its
// states. A concrete machine's Init builds the trigger machine in this order:
//
//   void GameStateMachine::Init() {
//       MonoStateMachine::Init();
//       AdoptStates({_startupState, _idleState});          // Machine = this
//       CreateMachine(_startupState);                      // no entry runs
//       ConfigureState(_startupState, {true, true}, {true, false})
//           .Permit("ShowMain", _idleState)
//           .PermitReentry("Startup");
//       ConfigureState(_idleState, {false, true}, {true, true}).Permit("Play", _startupState);
//       InstallUnhandledTriggerHandler();
//       Fire("Startup");                                   // if it starts by itself
//   }
//
// Triggers are exact texts and firing is queued: a trigger fired while a
// transition runs (even from inside an entry action) is taken after it, still
// before the outermost Fire returns.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/StateMachine.h"
#include "foundation/StateMachine/IMonoState.h"
#include "foundation/StateMachine/IMonoStateMachine.h"

namespace StateMachine::Mono {

// The flags a machine passes to a state's base enter or exit: whether to
// clear the model slots, and whether to switch the state's screen groups.
struct StateFlags {
    bool clearStatus = false;
    bool mvvms = false;
};

class MonoStateMachine : public Engine::Component, public IMonoStateMachine {
public:
    using TriggerMachine = Engine::StateMachine<IMonoState*, std::string>;

    // Takes the machine's name; a machine that overrides Awake calls this first.
    void Awake() override;
    void Init() override {}
    // Passes the trigger to the trigger machine; an error before Init.
    void Fire(std::string_view trigger) override;

    const std::string& MachineName() const { return _machineName; }
    // The current state; null before Init.
    IMonoState* CurrentState() const { return _machine ? _machine->GetState() : nullptr; }

protected:
    // Sets Machine of each state to this machine; a state not set in the scene
    // is an error naming the machine and the position.
    void AdoptStates(std::initializer_list<IMonoState*> states);
    // Creates the trigger machine with `startup` current; no entry action runs.
    void CreateMachine(IMonoState* startup);
    // One entry action calling state->OnStateEnter(onEnter...), one exit action
    // calling state->OnStateExit(onExit...); chain the permits on the result.
    TriggerMachine::StateConfiguration ConfigureState(IMonoState* state, StateFlags onEnter, StateFlags onExit);
    // A trigger the current state does not permit fails with
    // std::invalid_argument("<machine> UnhandledTrigger. State:<state>, Trigger:<trigger>")
    // and changes no state.
    void InstallUnhandledTriggerHandler();

    std::string _machineName;
    std::optional<TriggerMachine> _machine;
};

}  // namespace StateMachine::Mono
