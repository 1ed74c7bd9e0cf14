// Meta view of the ready prompt.
#pragma once
#include "screens/View/ShowHideMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

// Differs from a plain show/hide view only in its machine name and its single model, which must
// arrive after each enable.
class ReadyPopupMetaView : public ShowHideMetaView {
public:
    static constexpr const char* kMachineName = "UI_ReadyPopupStateMachine";

    // Resets the slot flag, so an earlier arrival does not count again.
    void OnEnable() override { Init(1); }
    void PanelShowHideModelInitializedCallback(ShowHideModelPtr model);

protected:
    void ModelsAreInitialized() override;

private:
    ShowHideModelPtr _popupModel;  // slot 0
};

}  // namespace UI::MetaMVVM::View::GamePlay
