/*
 * Lists the items of each match panel and starts their show and hide. The callbacks hand ShowItems
 * or HideItems the time between groups, 200 ms for the two pause panels and none for the others.
 * PlayerButtonArrowPopup also has a tick that can replace its arrow, and its hide callback chooses
 * between hiding the items and completing at once.
 */
#include "ui/View/GamePanels.h"

namespace UI::View {

void PausePopup::BuildItems() {
    AddInfo(_popup, 0);
    AddButton(_resumeButton, 1);
    AddButton(_mainButton, 2);
}
void PausePopup::ShowPopupCallback() { ShowItems(200ms); }
void PausePopup::HidePopupCallback() { HideItems(200ms); }

void PauseButtonPopup::BuildItems() { AddButton(_pauseButton, 0); }
void PauseButtonPopup::OnShowPanelCallback() { ShowItems(200ms); }
void PauseButtonPopup::OnHidePanelCallback() { HideItems(200ms); }

void GenericButtonPopup::BuildItems() { AddButton(_button, 0); }
void GenericButtonPopup::OnShowPanelCallback() { ShowItems(0ms); }
void GenericButtonPopup::OnHidePanelCallback() { HideItems(0ms); }

void PlayerButtonPopup::BuildItems() { AddButton(_playerButton, 0); }
void PlayerButtonPopup::OnShowPanelCallback() { ShowItems(0ms); }
void PlayerButtonPopup::OnHidePanelCallback() { HideItems(0ms); }

void GameGenericInfoPopup::BuildItems() { AddInfo(_message, 0); }
void GameGenericInfoPopup::OnShowPanelCallback() { ShowItems(0ms); }
void GameGenericInfoPopup::OnHidePanelCallback() { HideItems(0ms); }

void GameGenericWelcomePopup::BuildItems() {
    AddInfo(_message, 0);
    AddButton(_okeyButton, 1);
}
void GameGenericWelcomePopup::OnShowPanelCallback() { ShowItems(0ms); }
void GameGenericWelcomePopup::OnHidePanelCallback() { HideItems(0ms); }

void PlayerButtonArrowPopup::Start() {
    if (_successIconObject) _successIconObject->SetActive(false);
    if (_arrow) _arrow->Object().SetActive(true);
    UIPanelView::Start();
}
void PlayerButtonArrowPopup::BuildItems() { AddInfo(_arrow, 0); }
void PlayerButtonArrowPopup::OnShowPanelCallback() {
    // A tick left on from an earlier use would otherwise send the next hide down the short path.
    if (_successIconObject) _successIconObject->SetActive(false);
    ShowItems(0ms);
}
void PlayerButtonArrowPopup::ShowSuccessIconCallback() {
    // Ignored while the arrow is off, by itself or through a parent. A repeated call also ends
    // here, since the first one switched the arrow off.
    if (!_arrow || !_arrow->Object().ActiveInHierarchy()) return;
    _arrow->Object().SetActive(false);
    if (_successIconObject) _successIconObject->SetActive(true);
}
void PlayerButtonArrowPopup::OnHidePanelCallback() {
    // ActiveSelf reads the tick's own switch, so an inactive parent does not change the choice.
    // With no tick showing, the arrow is hidden like an ordinary item.
    if (!_successIconObject || !_successIconObject->ActiveSelf()) {
        HideItems(0ms);
        return;
    }
    // ShowSuccessIconCallback has already switched the arrow off, so no item is left to animate
    // and the hidden report is raised directly. With the tick off again, a second hide takes the
    // HideItems path.
    _successIconObject->SetActive(false);
    RaiseAllHided();
}

}  // namespace UI::View
