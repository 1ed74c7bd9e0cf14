/*
 * Fills the front panels with their items and starts their show and hide. BuildItems gives each
 * item a group number, and the callbacks pass the spacing to ShowItems or HideItems. Backgrounds
 * and the sound button are switched directly, after a null check, so an unassigned one is skipped.
 * LoadingPopup has no items and only switches its object.
 */
#include "ui/View/FrontPanels.h"

namespace UI::View {

void AskTosPanel::Start() {
    if (_panelBG) _panelBG->SetActive(false);
    UIPanelView::Start();
}
void AskTosPanel::BuildItems() {
    AddInfo(_termsLabel, 0);
    AddButton(_acceptButton, 1);
}
void AskTosPanel::OnShowPanelCallback() { ShowItems(200ms); }
void AskTosPanel::OnHidePanelCallback() { HideItems(200ms); }
// Does not call the base version, so it raises the hidden report itself, before the background
// goes off.
void AskTosPanel::AllItemsHided() {
    RaiseAllHided();
    if (_panelBG) _panelBG->SetActive(false);
}

void MainPanel::Start() {
    if (_bgObject) _bgObject->SetActive(false);
    if (_audioButton) _audioButton->SetActive(false);
    UIPanelView::Start();
}
void MainPanel::BuildItems() {
    AddInfo(_logo, 0);
    AddButton(_onePlayerButton, 1);
    AddButton(_twoPlayerButton, 2);
}
void MainPanel::OnShowPanelCallback() {
    if (_audioButton) _audioButton->SetActive(true);
    ShowItems(200ms);
}
void MainPanel::OnHidePanelCallback() {
    if (_audioButton) _audioButton->SetActive(false);
    HideItems(200ms);
}
// Kept apart from OnHidePanelCallback, so starting a hide does not yet switch the background off.
void MainPanel::PanelHidedCallback() {
    if (_bgObject) _bgObject->SetActive(false);
}

void RateusPopup::BuildItems() {
    AddInfo(_background, 0);
    // Star i goes into group 1 + i: the first into 1, the fifth into 5. Both buttons then share
    // group 6.
    for (int i = 0; i < 5; ++i) AddInfo(_stars[i], 1 + i);
    AddButton(_rateButton, 6);
    AddButton(_noButton, 6);
}
void RateusPopup::OnShowPanelCallback() { ShowItems(100ms); }
void RateusPopup::OnHidePanelCallback() { HideItems(100ms); }

void LoadingPopup::Awake() {
    if (_loadingObj) _loadingObj->SetActive(false);
}
void LoadingPopup::OnShowPanelCallback() {
    if (_loadingObj) _loadingObj->SetActive(true);
}
void LoadingPopup::OnHidePanelCallback() {
    if (_loadingObj) _loadingObj->SetActive(false);
}

}  // namespace UI::View
