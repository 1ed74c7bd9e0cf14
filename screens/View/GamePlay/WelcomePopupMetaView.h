// Meta view of the welcome popup and its okay button.
#pragma once
#include "screens/View/ShowHideMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

class WelcomePopupMetaView : public ShowHideMetaView {
public:
    static constexpr const char* kMachineName = "UI_WelcomePopupStateMachine";

    // Set by the scene builder.
    GameEventPtr _buttonClickedGE;

    void OnEnable() override { Init(2); }
    void PanelShowHideModelInitializedCallback(ShowHideModelPtr model);
    void ButtonClickableModelInitializedCallback(ButtonModelPtr model);

protected:
    void ModelsAreInitialized() override;

private:
    void onButtonClickedCallback() { RaiseChannel(_buttonClickedGE, "_buttonClickedGE"); }

    ShowHideModelPtr _popupModel;  // slot 0
    ButtonModelPtr _buttonModel;  // slot 1
};

}  // namespace UI::MetaMVVM::View::GamePlay
