// Meta view of the match HUD: the pause button, shown and hidden as a panel.
#pragma once
#include "screens/View/ShowHideMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

class GamePlayPanelMetaView : public ShowHideMetaView {
public:
    static constexpr const char* kMachineName = "UI_GamePlayPanelStateMachine";

    // Set by the scene builder.
    GameEventPtr _pauseButtonClickedGE;

    void OnEnable() override { Init(2); }
    void PanelShowHideModelInitializedCallback(ShowHideModelPtr model);
    void PauseButtonClickableModelInitializedCallback(ButtonModelPtr model);

protected:
    void ModelsAreInitialized() override;

private:
    void pauseButtonClickedCallback() { RaiseChannel(_pauseButtonClickedGE, "_pauseButtonClickedGE"); }

    ShowHideModelPtr _panelModel;  // slot 0
    ButtonModelPtr _pauseButtonButtonModel;  // slot 1
};

}  // namespace UI::MetaMVVM::View::GamePlay
