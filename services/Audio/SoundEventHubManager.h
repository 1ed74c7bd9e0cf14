// All of the game's sound: one component that answers the channels other
// parts raise anyway (UI items beginning and ending their show/hide
// animations, any button pressed or released, the wrestlers' legs, bodies and
// heads touching the ground) by playing a one-shot sound event at the origin,
// unless the shared mute flag is set. Muting stops nothing already playing.
//
//   Response                        Heard channel (bound in the scene)           Sound event
//   GenericShowHideBeginCallback    item show-begin and hide-begin channels      _genericShowHideBegin
//   GenericShowHideEndCallback      item show-end and hide-end channels          _genericShowHideEnd
//   OnAnyButtonPressedCallback      the shared button-pressed channel            _genericShowHideBegin
//   OnAnyButtonReleasedCallback     the shared button-released channel           _genericShowHideEnd
//   OnLegTouchGroundCallback        every lower leg's _onGroundTouchGE           _charsLegTouchGround
//   OnBodyTouchGroundCallback       every body's _touchGroundGE                  _charsBodyTouchGround
//   OnHeadSmashedGroundCallback     every head's _smashedGE                      _charsHeadSmashedGround
#pragma once
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "foundation/Variables/BoolReference.h"

namespace Services {

class SoundEventHubManager : public Engine::Component {
public:
    // Scene-set: the shared mute flag.
    Core::Variables::BoolReference _isMuted;
    // The game's sound events, as assets/audio/sounds.json names them.
    static constexpr const char* kGenericShowHideBegin = "GenericShowHideBegin";
    static constexpr const char* kGenericShowHideEnd = "GenericShowHideEnd";
    static constexpr const char* kCharsLegTouchGround = "CharsLegTouchGround";
    static constexpr const char* kCharsBodyTouchGround = "CharsBodyTouchGround";
    static constexpr const char* kCharsHeadSmashedGround = "CharsHeadSmashedGround";

    // The sound events played (names registered with the engine's audio).
    std::string _genericShowHideBegin = kGenericShowHideBegin;
    std::string _genericShowHideEnd = kGenericShowHideEnd;
    std::string _charsLegTouchGround = kCharsLegTouchGround;
    std::string _charsBodyTouchGround = kCharsBodyTouchGround;
    std::string _charsHeadSmashedGround = kCharsHeadSmashedGround;
    // The audio that plays them; the current game's when not set.
    Engine::Audio* _audio = nullptr;

    void GenericShowHideBeginCallback();
    void GenericShowHideEndCallback();
    void OnAnyButtonPressedCallback();
    void OnAnyButtonReleasedCallback();
    void OnLegTouchGroundCallback();
    void OnBodyTouchGroundCallback();
    void OnHeadSmashedGroundCallback();

private:
    void play(const std::string& soundEvent);
};

}  // namespace Services
