// Meta view of the per-colour round-win announcement.
#pragma once
#include "screens/View/GamePlay/ColourPopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

// Holds one show/hide model per colour, each delivered by its own callback into a fixed slot.
// ModelsAreInitialized needs the three together, since it hands them to the base class in a single
// call.
class ScoresPopupMetaView : public ColourPopupMetaView {
public:
    static constexpr const char* kBlackMachineName = "UI_BlackScoresPopupStateMachine";
    static constexpr const char* kBlueMachineName = "UI_BlueScoresPopupStateMachine";
    static constexpr const char* kRedMachineName = "UI_RedScoresPopupStateMachine";

    void BlackPopupShowHideModelInitializedCallback(ShowHideModelPtr model);
    void BluePopupShowHideModelInitializedCallback(ShowHideModelPtr model);
    void RedPopupShowHideModelInitializedCallback(ShowHideModelPtr model);

protected:
    void ModelsAreInitialized() override;

private:
    // The slot number must match the one its callback passes to MarkModelArrived.
    ShowHideModelPtr _blackModel;  // slot 0
    ShowHideModelPtr _blueModel;  // slot 1
    ShowHideModelPtr _redModel;  // slot 2
};

}  // namespace UI::MetaMVVM::View::GamePlay
