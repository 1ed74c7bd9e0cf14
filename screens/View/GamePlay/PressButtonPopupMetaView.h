// Meta view of the press-your-button prompt.
#pragma once
#include "screens/View/ShowHideMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

// Adds no channels or button handlers of its own; it only supplies the popup model and the machine
// name to the inherited show/hide handling.
class PressButtonPopupMetaView : public ShowHideMetaView {
public:
    static constexpr const char* kMachineName = "UI_PressButtonPopupStateMachine";

    // One slot, so the popup model alone completes initialisation.
    void OnEnable() override { Init(1); }
    void PanelShowHideModelInitializedCallback(ShowHideModelPtr model);

protected:
    void ModelsAreInitialized() override;

private:
    ShowHideModelPtr _popupModel;  // slot 0
};

}  // namespace UI::MetaMVVM::View::GamePlay
