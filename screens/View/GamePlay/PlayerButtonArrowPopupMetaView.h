// Meta view of the arrow pointing at one player's button (one instance per
// player). The success tick bypasses the machine: ShowOkayCallback raises
// _showOKGE at once, whatever the machine is doing.
#pragma once
#include "screens/View/ShowHideMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

class PlayerButtonArrowPopupMetaView : public ShowHideMetaView {
public:
    static constexpr const char* kMachineName = "UI_PlayerButtonArrowPopupStateMachine";

    // Set by the scene builder.
    GameEventPtr _showOKGE;

    void OnEnable() override { Init(1); }
    void PanelShowHideModelInitializedCallback(ShowHideModelPtr model);
    void ShowOkayCallback() { RaiseChannel(_showOKGE, "_showOKGE"); }

protected:
    void ModelsAreInitialized() override;

private:
    ShowHideModelPtr _panelModel;  // slot 0
};

}  // namespace UI::MetaMVVM::View::GamePlay
