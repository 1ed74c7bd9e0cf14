// The common shape of the colour-multiplexed meta views (scores, wins star,
// won): three widget models in slots Black 0, Blue 1, Red 2, one machine per
// colour, show and hide operations and showed and hided channels per colour.
// The machines are built Black, Blue, Red and initialised in that order.
#pragma once
#include <array>
#include <string>

#include "screens/View/BaseMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

class ColourPopupMetaView : public BaseMetaView {
public:
    // Set by the scene builder.
    GameEventPtr _blackViewShowedGE;
    GameEventPtr _blueViewShowedGE;
    GameEventPtr _redViewShowedGE;
    GameEventPtr _blackViewHidedGE;
    GameEventPtr _blueViewHidedGE;
    GameEventPtr _redViewHidedGE;
    GameEventPtr _viewReadyGE;

    void OnEnable() override { Init(3); }

    void ShowBlackViewCallback() { FireMachine(_blackShowHideStateMachine, ShowHideTrigger::SHOW); }
    void ShowBlueViewCallback() { FireMachine(_blueShowHideStateMachine, ShowHideTrigger::SHOW); }
    void ShowRedViewCallback() { FireMachine(_redShowHideStateMachine, ShowHideTrigger::SHOW); }
    void HideBlackViewCallback() { FireMachine(_blackShowHideStateMachine, ShowHideTrigger::HIDE); }
    void HideBlueViewCallback() { FireMachine(_blueShowHideStateMachine, ShowHideTrigger::HIDE); }
    void HideRedViewCallback() { FireMachine(_redShowHideStateMachine, ShowHideTrigger::HIDE); }

    // Diagnostics for tests and tools: 0 Black, 1 Blue, 2 Red.
    const ShowHideMachine* Machine(int colour) const;

protected:
    // Replaces the three machines, initialises them and announces readiness.
    void BuildColourMachines(const std::array<ShowHideModelPtr, 3>& models, const std::array<const char*, 3>& names);

private:
    void onBlackViewShowedCallback() const { RaiseChannel(_blackViewShowedGE, "_blackViewShowedGE"); }
    void onBlueViewShowedCallback() const { RaiseChannel(_blueViewShowedGE, "_blueViewShowedGE"); }
    void onRedViewShowedCallback() const { RaiseChannel(_redViewShowedGE, "_redViewShowedGE"); }
    void onBlackViewHidedCallback() const { RaiseChannel(_blackViewHidedGE, "_blackViewHidedGE"); }
    void onBlueViewHidedCallback() const { RaiseChannel(_blueViewHidedGE, "_blueViewHidedGE"); }
    void onRedViewHidedCallback() const { RaiseChannel(_redViewHidedGE, "_redViewHidedGE"); }

    ShowHideMachinePtr _blackShowHideStateMachine;
    ShowHideMachinePtr _blueShowHideStateMachine;
    ShowHideMachinePtr _redShowHideStateMachine;
};

}  // namespace UI::MetaMVVM::View::GamePlay
