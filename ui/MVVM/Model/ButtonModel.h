// Plain button model: slots only, no behaviour of its own.
#pragma once
#include "ui/MVVM/Model/IButtonModel.h"

namespace UI::MVVM::Model {

// Holds the slots of one button: each accessor returns a reference to a member, so whoever has the
// model assigns, subscribes to and invokes the same slot, and the references are valid only while
// the model lives.
class ButtonModel : public IButtonModel {
public:
    Command& EnableButtonCommand() override { return _enableButtonCommand; }
    Command& DisableButtonCommand() override { return _disableButtonCommand; }
    Callback& PressedCallback() override { return _pressedCallback; }
    Callback& ReleasedCallback() override { return _releasedCallback; }
    Callback& IdleStateCallback() override { return _idleStateCallback; }
    Callback& ClickedCallback() override { return _clickedCallback; }
    Callback& EnabledCallback() override { return _enabledCallback; }
    Callback& DisabledCallback() override { return _disabledCallback; }

private:
    // Empty until assigned, and invoking an empty std::function throws std::bad_function_call, so
    // set it first.
    Command _enableButtonCommand;
    Command _disableButtonCommand;
    Callback _pressedCallback;
    Callback _releasedCallback;
    Callback _idleStateCallback;
    Callback _clickedCallback;
    Callback _enabledCallback;
    Callback _disabledCallback;
};

}  // namespace UI::MVVM::Model
