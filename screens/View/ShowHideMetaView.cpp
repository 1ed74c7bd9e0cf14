/*
 * Builds the show/hide machine with handlers that raise the view's showed and hided channels when
 * they run.
 */
#include "screens/View/ShowHideMetaView.h"

namespace UI::MetaMVVM::View {

void ShowHideMetaView::BuildShowHideMachine(const ShowHideModelPtr& model, std::string_view machineName) {
    BuildMachine(
        _showHideStateMachine, model, machineName, false, [this] { onViewShowedCallback(); },
        [this] { onViewHidedCallback(); });
}

}  // namespace UI::MetaMVVM::View
