// Meta view of the per-colour result popup.
#pragma once
#include "screens/View/GamePlay/ColourPopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

// Ties three popup models to three named machines. Each callback fills one member and marks one
// slot, and ModelsAreInitialized then reads the three members, so it relies on every slot having
// been filled first.
class WonPopupMetaView : public ColourPopupMetaView {
public:
    static constexpr const char* kBlackMachineName = "UI_BlackWonPopupStateMachine";
    static constexpr const char* kBlueMachineName = "UI_BlueWonPopupStateMachine";
    static constexpr const char* kRedMachineName = "UI_RedWonPopupStateMachine";

    void BlackShowHideModelInitializedCallback(ShowHideModelPtr model);
    void BlueShowHideModelInitializedCallback(ShowHideModelPtr model);
    void RedShowHideModelInitializedCallback(ShowHideModelPtr model);

protected:
    // Overridden to supply the models and names, which the base class receives as arguments.
    void ModelsAreInitialized() override;

private:
    ShowHideModelPtr _blackPopupModel;  // slot 0
    ShowHideModelPtr _bluePopupModel;  // slot 1
    ShowHideModelPtr _redPopupModel;  // slot 2
};

}  // namespace UI::MetaMVVM::View::GamePlay
