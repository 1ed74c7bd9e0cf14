/*
 * Resolves the item channels by asset path through the AssetDatabase. Views that load the same
 * path are meant to share one channel, which is how a listener elsewhere hears any panel.
 * RegisterSharedChannels needs no view instance, while LoadBaseEventFiles fills the members of one
 * view from its Awake.
 */
#include "ui/View/UIBaseView.h"

#include "engine/core/Assets.h"
#include "ui/View/GenericButtonComponent.h"

namespace UI::View {
namespace {
std::shared_ptr<Core::Events::GameEvent> Load(const char* path) {
    return Engine::AssetDatabase::Instance().GetOrCreate<Core::Events::GameEvent>(path);
}
}  // namespace

void UIBaseView::RegisterSharedChannels() {
    // The returned pointers are dropped, as the call only has to create the entries. A channel
    // added to LoadBaseEventFiles belongs in this list too.
    for (const char* path : {_groupShowedGEPath, _groupHidedGEPath, _uiGenericItemShowBeginGEPath,
                             _uiGenericItemShowEndGEPath, _uiGenericItemHideBeginGEPath, _uiGenericItemHideEndGEPath,
                             _uiInfoItemShowBeginGEPath, _uiInfoItemShowEndGEPath, _uiInfoItemHideBeginGEPath,
                             _uiInfoItemHideEndGEPath, GenericButtonComponent::_genericPressedPath,
                             GenericButtonComponent::_genericReleasedPath})
        Load(path);
}

void UIBaseView::LoadBaseEventFiles() {
    _groupShowedGE = Load(_groupShowedGEPath);
    _groupHidedGE = Load(_groupHidedGEPath);
    _uiGenericItemShowBeginGE = Load(_uiGenericItemShowBeginGEPath);
    _uiGenericItemShowEndGE = Load(_uiGenericItemShowEndGEPath);
    _uiGenericItemHideBeginGE = Load(_uiGenericItemHideBeginGEPath);
    _uiGenericItemHideEndGE = Load(_uiGenericItemHideEndGEPath);
    _uiInfoItemShowBeginGE = Load(_uiInfoItemShowBeginGEPath);
    _uiInfoItemShowEndGE = Load(_uiInfoItemShowEndGEPath);
    _uiInfoItemHideBeginGE = Load(_uiInfoItemHideBeginGEPath);
    _uiInfoItemHideEndGE = Load(_uiInfoItemHideEndGEPath);
}

}  // namespace UI::View
