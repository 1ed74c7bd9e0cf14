// The game's sound: the audio hub on the shared UI item and any-button
// channels and on each side's ground reports, the shared mute flag, and the
// main menu's sound button. The engine's audio is the current game's; the
// sound events of assets/audio/sounds.json are synthesised here the first time.
//
//   Raised by                       Channel (asset path)                          Heard by
//   every panel's info/generic      .../UIGenericItemShowBeginGE, HideBeginGE,     SoundEventHubManager.GenericShowHideBeginCallback
//     item adapters                 .../UIInfoItemShowBeginGE, HideBeginGE
//                                   .../UIGenericItemShowEndGE, HideEndGE,         SoundEventHubManager.GenericShowHideEndCallback
//                                   .../UIInfoItemShowEndGE, HideEndGE
//   every GenericButtonComponent    .../UIGenericButtonPressedGE                   SoundEventHubManager.OnAnyButtonPressedCallback
//                                   .../UIGenericButtonReleasedGE                  SoundEventHubManager.OnAnyButtonReleasedCallback
//   each side's CharLowerLegView    Chars/Left|RightLowerLegTouchGround            SoundEventHubManager.OnLegTouchGroundCallback
//   each side's CharBodyView        Chars/Left|RightBodyTouchGround                SoundEventHubManager.OnBodyTouchGroundCallback
//   each side's CharHeadView        Chars/Left|RightHeadSmashed                    SoundEventHubManager.OnHeadSmashedGroundCallback
//   the menu's sound button         UIButton.OnClick (same object)                 MainMenuAudioButton.OnMutedClicked
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "foundation/Variables/BoolVariable.h"
#include "services/Audio/MainMenuAudioButton.h"
#include "services/Audio/SoundEventHubManager.h"

namespace Scenes {

struct AudioLayer {
    Services::SoundEventHubManager* hub = nullptr;
    // Set when a menu sound button was given.
    Services::MainMenuAudioButton* menuButton = nullptr;
    std::shared_ptr<Core::Variables::BoolVariable> isMuted;

    // Builds the hub on an object "SoundEventHubManager" under `parent` and
    // wires it. `mainMenuAudioButton` is the main menu's sound button object
    // (MainPanel::_audioButton, "MainSoundButton"): it gets the button
    // component, its pictures "MainSoundOn" / "MainSoundOff" and its click.
    static AudioLayer Build(Engine::Scene& scene, Engine::SceneObject* mainMenuAudioButton = nullptr,
                            Engine::SceneObject* parent = nullptr);
    // The five sound events, synthesised into the current game's audio unless
    // it has them already.
    static void LoadSounds();
};

}  // namespace Scenes
