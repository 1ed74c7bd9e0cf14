#include "screens/View/ShowHideMetaView.h"

namespace UI::MetaMVVM::View {

void ShowHideMetaView::BuildShowHideMachine(const ShowHideModelPtr& model, const std::string& machineName) {
    _showHideStateMachine = MakeMachine(
        model, machineName, false, [this] { onViewShowedCallback(); }, [this] { onViewHidedCallback(); });
    _showHideStateMachine->Init();
}

}  // namespace UI::MetaMVVM::View
