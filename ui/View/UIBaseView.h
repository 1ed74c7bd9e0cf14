// Base of the panels and star components: the ten item channels every panel
// shares, loaded by asset path when the component is created.
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "foundation/Events/GameEvent.h"

namespace UI::View {

class UIBaseView : public Engine::Component {
public:
    using Channel = std::shared_ptr<Core::Events::GameEvent>;

    static constexpr const char* _groupShowedGEPath = "ScriptableObjects/UI/Events/Generic/Panel/UIItemShowedGE";
    static constexpr const char* _groupHidedGEPath = "ScriptableObjects/UI/Events/Generic/Panel/UIItemHidedGE";
    static constexpr const char* _uiGenericItemShowBeginGEPath =
        "ScriptableObjects/UI/Events/Generic/Panel/Generic/UIGenericItemShowBeginGE";
    static constexpr const char* _uiGenericItemShowEndGEPath =
        "ScriptableObjects/UI/Events/Generic/Panel/Generic/UIGenericItemShowEndGE";
    static constexpr const char* _uiGenericItemHideBeginGEPath =
        "ScriptableObjects/UI/Events/Generic/Panel/Generic/UIGenericItemHideBeginGE";
    static constexpr const char* _uiGenericItemHideEndGEPath =
        "ScriptableObjects/UI/Events/Generic/Panel/Generic/UIGenericItemHideEndGE";
    static constexpr const char* _uiInfoItemShowBeginGEPath =
        "ScriptableObjects/UI/Events/Generic/Panel/GenericInfo/UIInfoItemShowBeginGE";
    static constexpr const char* _uiInfoItemShowEndGEPath =
        "ScriptableObjects/UI/Events/Generic/Panel/GenericInfo/UIInfoItemShowEndGE";
    static constexpr const char* _uiInfoItemHideBeginGEPath =
        "ScriptableObjects/UI/Events/Generic/Panel/GenericInfo/UIInfoItemHideBeginGE";
    static constexpr const char* _uiInfoItemHideEndGEPath =
        "ScriptableObjects/UI/Events/Generic/Panel/GenericInfo/UIInfoItemHideEndGE";

    // Makes sure the ten panel channels and the two any-button channels exist
    // in the AssetDatabase under their paths (the audio hub hears the same ones).
    static void RegisterSharedChannels();

    void Awake() override { LoadBaseEventFiles(); }

protected:
    void LoadBaseEventFiles();
    bool BaseEventsLoaded() const { return _groupShowedGE != nullptr; }

    Channel _groupShowedGE, _groupHidedGE;
    Channel _uiGenericItemShowBeginGE, _uiGenericItemShowEndGE, _uiGenericItemHideBeginGE, _uiGenericItemHideEndGE;
    Channel _uiInfoItemShowBeginGE, _uiInfoItemShowEndGE, _uiInfoItemHideBeginGE, _uiInfoItemHideEndGE;
};

}  // namespace UI::View
