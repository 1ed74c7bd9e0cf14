// The consent step. Until the consent service is in, it passes straight
// through with "Done".
#pragma once
#include "flow/App/PassThroughState.h"

namespace Logic::StateMachine::App {

class AndroidGDPRState : public PassThroughState {};

}  // namespace Logic::StateMachine::App
