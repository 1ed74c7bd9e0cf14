/*
 * The callbacks only choose a sound name; play checks the mute flag afresh for each event, so a
 * changed flag counts from the next sound.
 */
#include "services/Audio/SoundEventHubManager.h"

namespace Services {

void SoundEventHubManager::GenericShowHideBeginCallback() { play(_genericShowHideBegin); }
void SoundEventHubManager::GenericShowHideEndCallback() { play(_genericShowHideEnd); }
// A press sounds like an item popping in, a release like one settling.
void SoundEventHubManager::OnAnyButtonPressedCallback() { play(_genericShowHideBegin); }
void SoundEventHubManager::OnAnyButtonReleasedCallback() { play(_genericShowHideEnd); }
void SoundEventHubManager::OnLegTouchGroundCallback() { play(_charsLegTouchGround); }
void SoundEventHubManager::OnBodyTouchGroundCallback() { play(_charsBodyTouchGround); }
void SoundEventHubManager::OnHeadSmashedGroundCallback() { play(_charsHeadSmashedGround); }

void SoundEventHubManager::play(const std::string& soundEvent) {
    if (_isMuted.Value()) return;
    // Chosen per sound, so _audio can be set or replaced at run time; the current game's audio is
    // asked for only while it is null.
    Engine::Audio& audio = _audio ? *_audio : Engine::Audio::Get();
    audio.Play(soundEvent, {0, 0, 0});
}

}  // namespace Services
