// One-shot sound events: PCM sounds registered by event name, played once at a
// position through a fixed pool of voices and mixed into one stereo stream.
//
// Backends (chosen process-wide before the game's Audio is created):
//   Sdl        one SDL audio device with a mixer callback. Works with any SDL
//              driver, including SDL_AUDIODRIVER=dummy (no output) and
//              SDL_AUDIODRIVER=disk (the mix goes to SDL_DISKAUDIOFILE as raw
//              32-bit float stereo at kSampleRate). When no device opens (no
//              sound card), that is logged once (as information: a machine
//              without sound is no fault of the game) and the game runs silent.
//   Recording  no device; every play is kept with its game time (tests).
//   None       no device, nothing kept.
// Whatever the backend, plays take a voice from the pool and Mix() renders
// them, so tests can render what a device would have heard.
//
// Threads: Play, Register and the settings are main-thread calls; the SDL
// callback mixes on SDL's audio thread. A mutex held for one buffer's mix
// keeps the two apart. Nothing allocates per play: voices point into the
// registered buffers and are reused (the oldest is taken when all are busy).
#pragma once
#include <SDL2/SDL_audio.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSynth.h"
#include "engine/core/Game.h"
#include "engine/core/Math.h"

namespace Engine {

enum class AudioBackend { None, Recording, Sdl };

class Audio : public FrameSystem {
public:
    static constexpr int kSampleRate = kSoundSampleRate;
    static constexpr int kVoiceCount = 16;
    // Listener distance (world units) at which a sound is panned fully to one
    // side; the pan itself stays gentle (kMaxPan).
    static constexpr float kPanDistance = 12.0f;
    static constexpr float kMaxPan = 0.35f;

    // Process-wide settings, read when an Audio is created (the command line
    // sets them before the game starts).
    static void SetDefaultBackend(AudioBackend backend);
    static AudioBackend DefaultBackend();
    // The backend for a run of the game: SDL in a window; headless only when
    // SDL_AUDIODRIVER names a driver (e.g. disk), because probing the sound
    // system of a machine without one is slow and noisy and nobody listens.
    static AudioBackend BackendFor(bool headless);
    // The game starts with its sound switched off (--mute): the scene reads
    // this to author the initial value of its mute flag.
    static void SetStartMuted(bool muted);
    static bool StartMuted();

    // The current game's Audio (created on first use with the default backend).
    static Audio& Get();

    Audio();  // the default backend
    explicit Audio(AudioBackend backend);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    AudioBackend Backend() const { return _backend; }
    // True while an SDL device is open and pulling the mix.
    bool DeviceOpen() const { return _device != 0; }

    // Registers (or replaces) the sound of an event. Voices playing a
    // replaced sound stop.
    void Register(const std::string& eventName, SoundBuffer sound);
    // Synthesises and registers every sound of a definitions file under
    // assets/ (default "audio/sounds.json"); AssetError naming the file when
    // it cannot be read or holds more than kMaxSoundEvents events. Returns
    // the number of events registered.
    static constexpr size_t kMaxSoundEvents = 64;
    int LoadDefinitions(const std::string& relativePath = "audio/sounds.json");
    bool Has(std::string_view eventName) const;
    const SoundBuffer* Find(std::string_view eventName) const;
    std::vector<std::string> EventNames() const;

    // Plays an event's sound once. Its x position (world units from the
    // origin) pans it a little. An unknown event is logged once per name and
    // otherwise ignored; a play while muted is dropped.
    void Play(std::string_view eventName, Vec3 position = {});

    // Master mute: drops new plays and silences the output; sounds keep
    // running underneath, so unmuting resumes them where they are.
    void SetMuted(bool muted);
    bool Muted() const { return _muted; }

    int ActiveVoices() const;
    // Renders `frames` stereo frames (interleaved L, R) of the current mix
    // and advances the voices; the SDL callback calls this.
    void Mix(float* stereo, int frames);

    // What the recording backend heard.
    struct Played {
        std::string eventName;
        Vec3 position;
        int64_t gameTimeMs = 0;
        int64_t frame = 0;
    };
    const std::vector<Played>& Recorded() const { return _recorded; }
    void ClearRecorded() { _recorded.clear(); }

    // Waits (real time, up to maxMs) until every voice has finished on the
    // device, so a short run still hands its last sounds to the driver.
    void Drain(int maxMs);

private:
    struct Voice {
        const SoundBuffer* sound = nullptr;
        size_t position = 0;
        float gainLeft = 0, gainRight = 0;
        uint64_t started = 0;  // play serial, to find the oldest
    };

    void openDevice();
    void closeDevice();
    static void sdlCallback(void* self, Uint8* stream, int length);

    AudioBackend _backend;
    SDL_AudioDeviceID _device = 0;
    bool _subsystemStarted = false;
    mutable std::mutex _mutex;
    std::map<std::string, SoundBuffer, std::less<>> _sounds;
    std::vector<std::string> _reportedUnknown;
    Voice _voices[kVoiceCount];
    uint64_t _serial = 0;
    bool _muted = false;
    std::vector<Played> _recorded;
};

}  // namespace Engine
