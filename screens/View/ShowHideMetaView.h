// The common shape of a meta view with one show/hide machine: show and hide
// operations bound to the meta view model's channels, and showed, hided and
// ready channels of its own. Concrete views add their widget-model slots and
// button handlers and call BuildShowHideMachine from ModelsAreInitialized.
#pragma once
#include <string_view>

#include "screens/View/BaseMetaView.h"

namespace UI::MetaMVVM::View {

class ShowHideMetaView : public BaseMetaView {
public:
    // Set by the scene builder.
    GameEventPtr _viewShowedGE;
    GameEventPtr _viewHidedGE;
    GameEventPtr _viewReadyGE;

    void ShowViewCallback() { FireMachine(_showHideStateMachine, ShowHideTrigger::SHOW); }
    void HideViewCallback() { FireMachine(_showHideStateMachine, ShowHideTrigger::HIDE); }

    // Diagnostics for tests and tools.
    const ShowHideMachine* Machine() const { return _showHideStateMachine.get(); }

protected:
    // Puts an initialised machine over `model` in place (see BuildMachine).
    void BuildShowHideMachine(const ShowHideModelPtr& model, std::string_view machineName);
    void RaiseViewReady() const { RaiseChannel(_viewReadyGE, "_viewReadyGE"); }

    ShowHideMachinePtr _showHideStateMachine;

private:
    void onViewShowedCallback() const { RaiseChannel(_viewShowedGE, "_viewShowedGE"); }
    void onViewHidedCallback() const { RaiseChannel(_viewHidedGE, "_viewHidedGE"); }
};

}  // namespace UI::MetaMVVM::View
