// Meta view of one player's steering button (one instance for Blue, one for
// Red). Show and hide go through the machine; the raw press and release of the
// button bypass it and leave on channels of their own.
#pragma once
#include "screens/View/ShowHideMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

class PlayerButtonPopupMetaView : public ShowHideMetaView {
public:
    static constexpr const char* kMachineName = "UI_PlayerButtonStateMachine";

    // Set by the scene builder.
    GameEventPtr _buttonPressedGE;
    GameEventPtr _buttonReleasedGE;

    void OnEnable() override { Init(2); }
    void PanelShowHideModelInitializedCallback(ShowHideModelPtr model);
    // (Named after the pause button the widget layer shares its shape with.)
    void PauseButtonClickableModelInitializedCallback(ButtonModelPtr model);

    // The machine's completions, raised as this view's showed and hided channels.
    void ViewShowedCallback() { RaiseChannel(_viewShowedGE, "_viewShowedGE"); }
    void ViewHidedCallback() { RaiseChannel(_viewHidedGE, "_viewHidedGE"); }
    void ButtonPressedCallback() { RaiseChannel(_buttonPressedGE, "_buttonPressedGE"); }
    void ButtonReleasedCallback() { RaiseChannel(_buttonReleasedGE, "_buttonReleasedGE"); }

protected:
    void ModelsAreInitialized() override;

private:
    ShowHideModelPtr _panelModel;        // slot 0
    ButtonModelPtr _buttonButtonModel;   // slot 1
};

}  // namespace UI::MetaMVVM::View::GamePlay
