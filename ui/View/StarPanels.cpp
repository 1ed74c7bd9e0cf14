/*
 * Builds the star rows and plays their shows and hides through the item groups of UIPanelView. The
 * holder animates the slots itself and passes star and effect requests on to the component of that
 * slot. Showing a star also marks the holder as scored, and that mark decides whether the next
 * completed hide switches the stars off.
 */
#include "ui/View/StarPanels.h"

#include "ui/Animation/ShowHideAnimatorAdapters.h"

namespace UI::View {

void ScoreStarComponent::BuildItems() { AddGeneric(_star ? _star : GetComponent<Engine::Animator>(), 0); }
void ScoreStarComponent::ShowCallback() { ShowItems(0ms); }
void ScoreStarComponent::HideCallback() {
    if (Object().ActiveInHierarchy()) HideItems(0ms);
}

void ScoreStarEffectComponent::BuildItems() {
    // This adapter is made by hand instead of through AddGeneric, so its four item channels have
    // to be set here before it is added.
    auto a = std::make_shared<UI::Animation::GenericScoreStarEffectAnimatorAdapter>(
        _effect ? _effect : GetComponent<Engine::Animator>());
    a->ShowBeginGE() = _uiGenericItemShowBeginGE;
    a->ShowEndGE() = _uiGenericItemShowEndGE;
    a->HideBeginGE() = _uiGenericItemHideBeginGE;
    a->HideEndGE() = _uiGenericItemHideEndGE;
    AddAdapter(a, 0);
}
void ScoreStarEffectComponent::ShowCallback() { ShowItems(0ms, true); }

void ScoreStarsHolderPopup::Start() {
    _isScored = false;
    UIPanelView::Start();
}
void ScoreStarsHolderPopup::BuildItems() {
    if (_strip) AddGeneric(_strip, 0);
    // The index is also the group, so slot 0 shares group 0 with the strip and slot 4 comes last.
    for (int i = 0; i < 5; ++i) AddGeneric(_slots[i], i);
}
void ScoreStarsHolderPopup::OnShowPanelCallback() { ShowItems(100ms); }
void ScoreStarsHolderPopup::OnHidePanelCallback() { HideItems(100ms); }

void ScoreStarsHolderPopup::showStar(ScoreStarComponent* star) {
    // Set even when the slot has no star component, so the next completed hide still runs the
    // reset.
    _isScored = true;
    if (star) star->ShowCallback();
}
void ScoreStarsHolderPopup::showEffect(ScoreStarEffectComponent* effect) {
    if (effect) effect->ShowCallback();
}
void ScoreStarsHolderPopup::ShowStarOneCallback() { showStar(_starOneObj); }
void ScoreStarsHolderPopup::ShowStarTwoCallback() { showStar(_starTwoObj); }
void ScoreStarsHolderPopup::ShowStarThreeCallback() { showStar(_starThreeObj); }
void ScoreStarsHolderPopup::ShowStarFourCallback() { showStar(_starFourObj); }
void ScoreStarsHolderPopup::ShowStarFiveCallback() { showStar(_starFiveObj); }
void ScoreStarsHolderPopup::ShowStarOneEffectCallback() { showEffect(_starOneEffectObj); }
void ScoreStarsHolderPopup::ShowStarTwoEffectCallback() { showEffect(_starTwoEffectObj); }
void ScoreStarsHolderPopup::ShowStarThreeEffectCallback() { showEffect(_starThreeEffectObj); }
void ScoreStarsHolderPopup::ShowStarFourEffectCallback() { showEffect(_starFourEffectObj); }
void ScoreStarsHolderPopup::ShowStarFiveEffectCallback() { showEffect(_starFiveEffectObj); }

void ScoreStarsHolderPopup::ResetPopupStarsCallback() {
    // Leaves _isScored as it is; a later hide may then switch the same stars off again, which
    // changes nothing.
    for (auto* star : {_starOneObj, _starTwoObj, _starThreeObj, _starFourObj, _starFiveObj})
        if (star) star->Object().SetActive(false);
}

void ScoreStarsHolderPopup::AllItemsHided() {
    if (_isScored) ResetPopupStarsCallback();
    _isScored = false;
    // Raised last, so whoever hears it finds the stars already off and IsScored false.
    RaiseAllHided();
}

void WinsStarComponent::BuildItems() {
    AddGeneric(_star, 0);
    AddInfo(_label, 1);
}
void WinsStarComponent::OnShowPanelCallback() { ShowItems(500ms); }
void WinsStarComponent::OnHidePanelCallback() { HideItems(200ms); }

}  // namespace UI::View
