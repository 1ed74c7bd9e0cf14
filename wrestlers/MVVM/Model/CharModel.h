// One wrestler's model: plain handler slots, no behaviour of its own.
#pragma once
#include "wrestlers/MVVM/Model/ICharModel.h"

namespace Chars::MVVM::Model {

// Stores one wrestler's eight handler slots and hands them out by reference through ICharModel, so
// the side that attaches a handler and the side that invokes it share only the interface. A change
// made through an accessor changes the stored slot itself, and the references are valid only while
// the model lives.
class CharModel final : public ICharModel {
public:
    Slot& OpenUpperLegCommand() override { return _openUpperLegCommand; }
    Slot& CloseUpperLegCommand() override { return _closeUpperLegCommand; }
    Slot& OpenLowerLegCommand() override { return _openLowerLegCommand; }
    Slot& CloseLowerLegCommand() override { return _closeLowerLegCommand; }
    Slot& ReleaseArmCommand() override { return _releaseArmCommand; }
    Slot& OnHeadSmashedGroundCallback() override { return _onHeadSmashedGroundCallback; }
    Slot& OnLowerLegTouchGroundCallback() override { return _onLowerLegTouchGroundCallback; }
    Slot& OnLowerLegUnTouchGroundCallback() override { return _onLowerLegUnTouchGroundCallback; }

private:
    Slot _openUpperLegCommand;
    Slot _closeUpperLegCommand;
    Slot _openLowerLegCommand;
    Slot _closeLowerLegCommand;
    Slot _releaseArmCommand;
    Slot _onHeadSmashedGroundCallback;
    Slot _onLowerLegTouchGroundCallback;
    Slot _onLowerLegUnTouchGroundCallback;
};

}  // namespace Chars::MVVM::Model
