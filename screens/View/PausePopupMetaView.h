// Meta view of the pause popup with its main-menu and resume buttons. It lives
// in the global namespace, apart from the other meta views.
#pragma once
#include "screens/View/BaseMetaView.h"

class PausePopupMetaView : public UI::MetaMVVM::View::BaseMetaView {
public:
    using GameEventPtr = UI::MetaMVVM::View::GameEventPtr;
    using ShowHideModelPtr = UI::MetaMVVM::View::ShowHideModelPtr;
    using ButtonModelPtr = UI::MetaMVVM::View::ButtonModelPtr;
    static constexpr const char* kMachineName = "PausePopupMetaViewStateMachine";

    // Set by the scene builder.
    GameEventPtr _popupShowedGE;
    GameEventPtr _popupHidedGE;
    GameEventPtr _mainClickedGE;
    GameEventPtr _resumeClickedGE;
    GameEventPtr _viewReadyGE;

    void OnEnable() override { Init(3); }
    void PopupShowHideModelInitializedCallback(ShowHideModelPtr model);
    void MainButtonClickableModelInitializedCallback(ButtonModelPtr model);
    void ResumeButtonClickableModelInitializedCallback(ButtonModelPtr model);
    void ShowPopupCallback();
    void HidePopupCallback();

    const UI::MetaMVVM::View::ShowHideMachine* Machine() const { return _showHideStateMachine.get(); }

protected:
    void ModelsAreInitialized() override;

private:
    void mainClickedCallback() { RaiseChannel(_mainClickedGE, "_mainClickedGE"); }
    void resumeClickedCallback() { RaiseChannel(_resumeClickedGE, "_resumeClickedGE"); }

    ShowHideModelPtr _popupModel;        // slot 0
    ButtonModelPtr _mainButtonModel;     // slot 1
    ButtonModelPtr _resumeButtonModel;   // slot 2
    UI::MetaMVVM::View::ShowHideMachinePtr _showHideStateMachine;
};
