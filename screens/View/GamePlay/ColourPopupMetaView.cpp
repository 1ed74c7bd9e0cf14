/*
 * Binds each colour's machine to that colour's showed and hided channels, then announces the view
 * as ready. Index 0, 1 or 2 means the same colour in the model array, the name array and Machine.
 */
#include "screens/View/GamePlay/ColourPopupMetaView.h"

namespace UI::MetaMVVM::View::GamePlay {

// Null for an index outside 0 to 2, and also for a valid colour whose machine is not built yet.
const ShowHideMachine* ColourPopupMetaView::Machine(int colour) const {
    switch (colour) {
        case 0: return _blackShowHideStateMachine.get();
        case 1: return _blueShowHideStateMachine.get();
        case 2: return _redShowHideStateMachine.get();
        default: return nullptr;
    }
}

void ColourPopupMetaView::BuildColourMachines(const std::array<ShowHideModelPtr, 3>& models,
                                              const std::array<const char*, 3>& names) {
    BuildMachine(
        _blackShowHideStateMachine, models[0], names[0], false, [this] { onBlackViewShowedCallback(); },
        [this] { onBlackViewHidedCallback(); });
    BuildMachine(
        _blueShowHideStateMachine, models[1], names[1], false, [this] { onBlueViewShowedCallback(); },
        [this] { onBlueViewHidedCallback(); });
    BuildMachine(
        _redShowHideStateMachine, models[2], names[2], false, [this] { onRedViewShowedCallback(); },
        [this] { onRedViewHidedCallback(); });
    // Raised last, because a show or hide sent before its machine exists throws in FireMachine.
    RaiseChannel(_viewReadyGE, "_viewReadyGE");
}

}  // namespace UI::MetaMVVM::View::GamePlay
