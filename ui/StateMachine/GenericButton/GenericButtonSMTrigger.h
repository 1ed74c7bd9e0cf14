/*
 * Names the triggers that drive the enable/disable machine.
 */
#pragma once

namespace UI::StateMachine::GenericButton {

enum class GenericButtonSMTrigger { DONE = 0, ENABLE = 1, DISABLE = 2 };

}  // namespace UI::StateMachine::GenericButton
