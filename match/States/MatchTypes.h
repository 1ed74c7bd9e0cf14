// The names the match states share: the state base with its helpers, the
// models they are handed, the shared-variable references and the channel type.
#pragma once
#include <memory>

#include "engine/core/Task.h"
#include "foundation/Events/Channels.h"
#include "foundation/Events/GameEvent.h"
#include "foundation/StateMachine/FlowState.h"
#include "foundation/Types/CharType.h"
#include "foundation/Types/PlayerButtonType.h"
#include "foundation/Variables/BoolReference.h"
#include "foundation/Variables/IntReference.h"

namespace Logic::StateMachine::GamePlay {

using FlowState = ::StateMachine::Mono::FlowState;
using GameEventPtr = std::shared_ptr<Core::Events::GameEvent>;
using Core::Variables::BoolReference;
using Core::Variables::IntReference;

// Game type values of the shared `_gameType`.
inline constexpr int kOnePlayerGame = 1;
inline constexpr int kTwoPlayersGame = 2;
// A colour with this many stars has won the match.
inline constexpr int kWinningStars = 5;

}  // namespace Logic::StateMachine::GamePlay
