/*
 * Connects a panel's item adapters to one commander, and the commander's completions to event
 * channels. EnsureCommander creates the commander, sets its callbacks, lets the derived panel's
 * BuildItems add items through the Add methods, and then calls Init. ShowItems and HideItems call
 * EnsureCommander first, so either can come before Start. The callbacks raise the matching channel
 * with the panel's name, except that "all hidden" goes through AllItemsHided, which a panel can
 * override.
 */
#include "ui/View/UIPanelView.h"

#include "engine/core/Errors.h"
#include "ui/Animation/ShowHideAnimatorAdapters.h"

namespace UI::View {

using namespace UI::Animation;

void UIPanelView::EnsureCommander() {
    if (_commander) return;
    // Comes before BuildItems because the Add methods hand the item channels to the adapters as
    // those fields stand at that moment.
    if (!BaseEventsLoaded()) LoadBaseEventFiles();
    _commander = std::make_unique<GenericShowHideAnimatorCommander>();
    _commander->AllShowed() = [this] { RaiseAllShowed(); };
    _commander->AllHided() = [this] { AllItemsHided(); };
    _commander->GroupShowed() = [this] {
        if (_groupShowedGE) _groupShowedGE->Raise(Name());
    };
    _commander->GroupHided() = [this] {
        if (_groupHidedGE) _groupHidedGE->Raise(Name());
    };
    // _commander must already be set here, since AddAdapter uses it without a null check; Init
    // follows once the items are in.
    BuildItems();
    _commander->Init(AutoshowWait());
}

void UIPanelView::AddAdapter(std::shared_ptr<IShowHideAnimatorAdapter> adapter, int32_t group) {
    _commander->AddItem(std::move(adapter), group);
}

void UIPanelView::AddInfo(Engine::Animator* item, int32_t group) {
    if (!item) throw Engine::NullReferenceError(Name() + ": an info item of group " + std::to_string(group) +
                                                " has no animator; set it in the scene");
    auto a = std::make_shared<GenericInfoShowHideAnimatorAdapter>(item, false);
    a->ShowBeginGE() = _uiInfoItemShowBeginGE;
    a->ShowEndGE() = _uiInfoItemShowEndGE;
    a->HideBeginGE() = _uiInfoItemHideBeginGE;
    a->HideEndGE() = _uiInfoItemHideEndGE;
    AddAdapter(a, group);
}

void UIPanelView::AddGeneric(Engine::Animator* item, int32_t group) {
    if (!item) throw Engine::NullReferenceError(Name() + ": an item of group " + std::to_string(group) +
                                                " has no animator; set it in the scene");
    auto a = std::make_shared<GenericShowHideAnimatorAdapter>(item, false);
    a->ShowBeginGE() = _uiGenericItemShowBeginGE;
    a->ShowEndGE() = _uiGenericItemShowEndGE;
    a->HideBeginGE() = _uiGenericItemHideBeginGE;
    a->HideEndGE() = _uiGenericItemHideEndGE;
    AddAdapter(a, group);
}

void UIPanelView::AddButton(GenericButtonComponent* button, int32_t group) {
    // A missing button and a button without an animator both give a null item, so one check covers
    // both and button can be used freely after it.
    Engine::Animator* item = button ? button->GetComponent<Engine::Animator>() : nullptr;
    if (!item) throw Engine::NullReferenceError(Name() + ": a button of group " + std::to_string(group) +
                                                " is missing or has no animator; set it in the scene");
    auto a = std::make_shared<GenericShowHideAnimatorAdapter>(item, true);
    a->VFXItem = button->ButtonsVFXAdapter();
    a->ShowBeginGE() = _uiGenericItemShowBeginGE;
    a->ShowEndGE() = _uiGenericItemShowEndGE;
    a->HideBeginGE() = _uiGenericItemHideBeginGE;
    a->HideEndGE() = _uiGenericItemHideEndGE;
    AddAdapter(a, group);
}

void UIPanelView::ShowItems(TimeSpan span, bool autoHide) {
    EnsureCommander();
    _commander->ShowHideItems(span, true, autoHide);
}

void UIPanelView::HideItems(TimeSpan span) {
    EnsureCommander();
    _commander->ShowHideItems(span, false, false);
}

void UIPanelView::RaiseAllShowed() {
    if (_allShowedGE) _allShowedGE->Raise(Name());
}
void UIPanelView::RaiseAllHided() {
    if (_allHidedGE) _allHidedGE->Raise(Name());
}

}  // namespace UI::View
