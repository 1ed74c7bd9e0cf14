// Plain show/hide model: slots only, no behaviour of its own.
#pragma once
#include "ui/MVVM/Model/IShowHideModel.h"

namespace UI::MVVM::Model {

class ShowHideModel : public IShowHideModel {
public:
    Command& ShowCommand() override { return _showCommand; }
    Command& HideCommand() override { return _hideCommand; }
    Callback& ShowedCallback() override { return _showedCallback; }
    Callback& HidedCallback() override { return _hidedCallback; }

private:
    Command _showCommand;
    Command _hideCommand;
    Callback _showedCallback;
    Callback _hidedCallback;
};

}  // namespace UI::MVVM::Model
