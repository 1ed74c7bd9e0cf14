/*
 * Connects one sound hub to channels that other parts of the game raise, finding them by asset
 * path so that neither side needs a pointer to the other. Sounds are loaded first, then the mute
 * flag is fetched or created, then the hub is built and wired, and the optional menu button comes
 * last. The hub and the button share a single mute variable kept in the asset database, so it
 * outlasts any one scene.
 */
#include "scenes/AudioLayer.h"

#include "engine/core/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Errors.h"
#include "engine/ui/UIButton.h"
#include "foundation/Events/Wire.h"
#include "scenes/AssetPaths.h"
#include "ui/View/GenericButtonComponent.h"
#include "ui/View/UIBaseView.h"

namespace Scenes {

using Core::Events::GameEvent;
using Core::Events::Wire;
using Services::MainMenuAudioButton;
using Services::SoundEventHubManager;
using UI::View::GenericButtonComponent;
using UI::View::UIBaseView;

void AudioLayer::LoadSounds() {
    Engine::Audio& audio = Engine::Audio::Get();
    using Hub = SoundEventHubManager;
    // One missing event is enough to load the whole set, and the return stops the search. If the
    // third is missing, the definitions load once and the last two are not checked.
    for (const char* event : {Hub::kGenericShowHideBegin, Hub::kGenericShowHideEnd, Hub::kCharsLegTouchGround,
                              Hub::kCharsBodyTouchGround, Hub::kCharsHeadSmashedGround})
        if (!audio.Has(event)) {
            audio.LoadDefinitions();
            return;
        }
}

// Each call adds a new hub to the same shared channels, so two hubs alive together would both hear
// every event.
AudioLayer AudioLayer::Build(Engine::Scene& scene, Engine::SceneObject* mainMenuAudioButton,
                             Engine::SceneObject* parent) {
    auto& db = Engine::AssetDatabase::Instance();
    LoadSounds();

    AudioLayer layer;
    // Authored once per process: --mute decides how the first scene starts.
    if (!db.Has(AssetPaths::kIsMutedVariable)) {
        auto variable = std::make_shared<Core::Variables::BoolVariable>();
        variable->Value = Engine::Audio::StartMuted();
        db.Register(AssetPaths::kIsMutedVariable, variable);
    }
    layer.isMuted = db.Get<Core::Variables::BoolVariable>(AssetPaths::kIsMutedVariable);
    // The hub and the button each get this reference, and both lead to the same variable, so a
    // change made through one is seen by the other.
    Core::Variables::BoolReference muted;
    muted.UseConstant = false;
    muted.Variable = layer.isMuted;

    auto* hub = scene.CreateObject("SoundEventHubManager", parent)->AddComponent<SoundEventHubManager>();
    hub->_isMuted = muted;
    layer.hub = hub;

    UIBaseView::RegisterSharedChannels();
    // Creating a channel on first request lets the hub be wired before whatever raises it exists.
    auto channel = [&db](const char* path) { return db.GetOrCreate<GameEvent>(path); };
    // Both kinds of item (buttons and info items) sound when they animate.
    for (const char* path : {UIBaseView::_uiGenericItemShowBeginGEPath, UIBaseView::_uiGenericItemHideBeginGEPath,
                             UIBaseView::_uiInfoItemShowBeginGEPath, UIBaseView::_uiInfoItemHideBeginGEPath})
        Wire(channel(path)).To(hub, &SoundEventHubManager::GenericShowHideBeginCallback);
    for (const char* path : {UIBaseView::_uiGenericItemShowEndGEPath, UIBaseView::_uiGenericItemHideEndGEPath,
                             UIBaseView::_uiInfoItemShowEndGEPath, UIBaseView::_uiInfoItemHideEndGEPath})
        Wire(channel(path)).To(hub, &SoundEventHubManager::GenericShowHideEndCallback);
    Wire(channel(GenericButtonComponent::_genericPressedPath)).To(hub, &SoundEventHubManager::OnAnyButtonPressedCallback);
    Wire(channel(GenericButtonComponent::_genericReleasedPath))
        .To(hub, &SoundEventHubManager::OnAnyButtonReleasedCallback);
    // Ground reports belong to a side, not to a particular pair, so the hub needs no new wiring
    // when the pair is replaced.
    for (const char* path : {AssetPaths::kLeftLowerLegTouchGroundGE, AssetPaths::kRightLowerLegTouchGroundGE})
        Wire(channel(path)).To(hub, &SoundEventHubManager::OnLegTouchGroundCallback);
    for (const char* path : {AssetPaths::kLeftBodyTouchGroundGE, AssetPaths::kRightBodyTouchGroundGE})
        Wire(channel(path)).To(hub, &SoundEventHubManager::OnBodyTouchGroundCallback);
    for (const char* path : {AssetPaths::kLeftHeadSmashedGE, AssetPaths::kRightHeadSmashedGE})
        Wire(channel(path)).To(hub, &SoundEventHubManager::OnHeadSmashedGroundCallback);

    if (mainMenuAudioButton) {
        // Checked before anything is added to the button's object, so a throw leaves that object
        // unchanged, though the hub is already built and wired.
        auto* click = mainMenuAudioButton->GetComponent<Engine::UIButton>();
        if (!click)
            throw Engine::NullReferenceError("AudioLayer: the menu's sound button \"" + mainMenuAudioButton->name +
                                             "\" has no UIButton");
        auto* button = mainMenuAudioButton->AddComponent<MainMenuAudioButton>();
        button->OnSprite = mainMenuAudioButton->FindChild("MainSoundOn");
        button->OffSprite = mainMenuAudioButton->FindChild("MainSoundOff");
        button->_isMuted = muted;
        // Bound last, so the first click finds the pictures and the mute flag in place.
        click->OnClick += Engine::Bind(button, &MainMenuAudioButton::OnMutedClicked);
        layer.menuButton = button;
    }
    return layer;
}

}  // namespace Scenes
