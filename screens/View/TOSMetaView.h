// Meta view of the terms of service: the panel and its accept button. It does
// not hide itself on accept; the application flow decides.
#pragma once
#include "screens/View/ShowHideMetaView.h"

namespace UI::MetaMVVM::View {

class TOSMetaView : public ShowHideMetaView {
public:
    static constexpr const char* kMachineName = "UI_TOSStateMachine";

    // Set by the scene builder.
    GameEventPtr _buttonClickedGE;

    void OnEnable() override { Init(2); }
    void PanelShowHideModelInitializedCallback(ShowHideModelPtr model);
    void AcceptButtonClickableModelInitializedCallback(ButtonModelPtr model);

protected:
    void ModelsAreInitialized() override;

private:
    void onButtonClickedCallback() { RaiseChannel(_buttonClickedGE, "_buttonClickedGE"); }

    ShowHideModelPtr _panelModel;  // slot 0
    ButtonModelPtr _acceptButtonModel;  // slot 1
};

}  // namespace UI::MetaMVVM::View
