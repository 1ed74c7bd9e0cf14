// Meta view of the retry button shown after a match.
#pragma once
#include "screens/View/ShowHideMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

class RetryButtonPopupMetaView : public ShowHideMetaView {
public:
    static constexpr const char* kMachineName = "UI_RetryButtonStateMachine";

    // Set by the scene builder.
    GameEventPtr _buttonClickedGE;

    void OnEnable() override { Init(2); }
    void PanelShowHideModelInitializedCallback(ShowHideModelPtr model);
    void RetryButtonClickableModelInitializedCallback(ButtonModelPtr model);

protected:
    void ModelsAreInitialized() override;

private:
    void reTryButtonClickedCallback() { RaiseChannel(_buttonClickedGE, "_buttonClickedGE"); }

    ShowHideModelPtr _popupModel;  // slot 0
    ButtonModelPtr _buttonButtonModel;  // slot 1
};

}  // namespace UI::MetaMVVM::View::GamePlay
