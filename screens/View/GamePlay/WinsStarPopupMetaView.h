// Meta view of the per-colour match-win star and label.
#pragma once
#include "screens/View/GamePlay/ColourPopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

// Keeps one model per colour in slots 0 to 2 and leaves the building of the machines to the base
// class. The three callbacks take the same type, so binding one to the wrong colour's channel
// still compiles.
class WinsStarPopupMetaView : public ColourPopupMetaView {
public:
    // These names differ from those of the other colour popups, which keeps the machines
    // distinguishable.
    static constexpr const char* kBlackMachineName = "UI_BlackWinsStarPopupStateMachine";
    static constexpr const char* kBlueMachineName = "UI_BlueWinsStarPopupStateMachine";
    static constexpr const char* kRedMachineName = "UI_RedWinsStarPopupStateMachine";

    void BlackPopupShowHideModelInitializedCallback(ShowHideModelPtr model);
    void BluePopupShowHideModelInitializedCallback(ShowHideModelPtr model);
    void RedPopupShowHideModelInitializedCallback(ShowHideModelPtr model);

protected:
    void ModelsAreInitialized() override;

private:
    ShowHideModelPtr _blackWinsModel;  // slot 0
    ShowHideModelPtr _blueWinsModel;  // slot 1
    ShowHideModelPtr _redWinsModel;  // slot 2
};

}  // namespace UI::MetaMVVM::View::GamePlay
