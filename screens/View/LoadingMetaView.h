// Meta view of the loading indicator: one panel model, one machine.
#pragma once
#include "screens/View/ShowHideMetaView.h"

namespace UI::MetaMVVM::View {

class LoadingMetaView : public ShowHideMetaView {
public:
    static constexpr const char* kMachineName = "UI_LoadingStateMachine";

    void OnEnable() override { Init(1); }
    void PanelShowHideModelInitializedCallback(ShowHideModelPtr model);

protected:
    void ModelsAreInitialized() override;

private:
    ShowHideModelPtr _panelModel;  // slot 0
};

}  // namespace UI::MetaMVVM::View
