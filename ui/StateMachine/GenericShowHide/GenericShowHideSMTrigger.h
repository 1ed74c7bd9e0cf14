/*
 * Names the show/hide triggers; DONE is 2 here but 0 among the button triggers.
 */
#pragma once

namespace UI::StateMachine::GenericShowHide {

enum class GenericShowHideSMTrigger { SHOW = 0, HIDE = 1, DONE = 2 };

}  // namespace UI::StateMachine::GenericShowHide
