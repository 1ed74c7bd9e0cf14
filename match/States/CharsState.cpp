/*
 * Sends the wrestlers' model a destroy and then a spawn picked by the game type, and fires "Done"
 * without waiting for an answer.
 */
#include "match/States/CharsState.h"

#include <stdexcept>

namespace Logic::StateMachine::GamePlay {

void CharsState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter();
}

Engine::Task CharsState::enter() {
    co_await BaseWorkDone();
    auto& chars = Require(_charsModel, "_charsModel");
    chars.DestroyCommand()();
    switch (_gameType.Value()) {
        case kOnePlayerGame: chars.SpawnCommand()(true); break;
        case kTwoPlayersGame: chars.SpawnCommand()(false); break;
        // Thrown after the destroy command, so neither a spawn nor "Done" follows.
        default: throw std::invalid_argument("Game type is missing!");
    }
    Fire("Done");
}

}  // namespace Logic::StateMachine::GamePlay
