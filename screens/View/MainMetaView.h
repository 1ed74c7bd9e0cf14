// Meta view of the main menu: the panel and its one-player and two-player
// buttons, whose clicks leave on channels of their own.
#pragma once
#include "screens/View/ShowHideMetaView.h"

namespace UI::MetaMVVM::View {

class MainMetaView : public ShowHideMetaView {
public:
    static constexpr const char* kMachineName = "UI_MainStateMachine";

    // Set by the scene builder.
    GameEventPtr _onePlayerClickedGE;
    GameEventPtr _twoPlayersClickedGE;

    void OnEnable() override { Init(3); }
    void PanelShowHideModelInitializedCallback(ShowHideModelPtr model);
    void OnePlayerButtonClickableModelInitializedCallback(ButtonModelPtr model);
    void TwoPlayerButtonClickableModelInitializedCallback(ButtonModelPtr model);

protected:
    void ModelsAreInitialized() override;

private:
    void onePlayerButtonClickedCallback() { RaiseChannel(_onePlayerClickedGE, "_onePlayerClickedGE"); }
    void twoPlayerButtonClickedCallback() { RaiseChannel(_twoPlayersClickedGE, "_twoPlayersClickedGE"); }

    ShowHideModelPtr _panelModel;           // slot 0
    ButtonModelPtr _onePlayerButtonModel;   // slot 1
    ButtonModelPtr _twoPlayerButtonModel;   // slot 2
};

}  // namespace UI::MetaMVVM::View
