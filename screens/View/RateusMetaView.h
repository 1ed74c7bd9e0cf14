// Meta view of the rate-us popup: the popup and its rate and no buttons.
#pragma once
#include "screens/View/ShowHideMetaView.h"

namespace UI::MetaMVVM::View {

class RateusMetaView : public ShowHideMetaView {
public:
    static constexpr const char* kMachineName = "UI_RateUsStateMachine";

    // Set by the scene builder.
    GameEventPtr _rateClickedGE;
    GameEventPtr _noClickedGE;

    void OnEnable() override { Init(3); }
    void PanelShowHideModelInitializedCallback(ShowHideModelPtr model);
    void RateButtonClickableModelInitializedCallback(ButtonModelPtr model);
    void NoButtonClickableModelInitializedCallback(ButtonModelPtr model);

protected:
    void ModelsAreInitialized() override;

private:
    void rateButtonClickedCallback() { RaiseChannel(_rateClickedGE, "_rateClickedGE"); }
    void noButtonClickedCallback() { RaiseChannel(_noClickedGE, "_noClickedGE"); }

    ShowHideModelPtr _panelModel;  // slot 0
    ButtonModelPtr _rateButtonModel;  // slot 1
    ButtonModelPtr _noButtonModel;  // slot 2
};

}  // namespace UI::MetaMVVM::View
