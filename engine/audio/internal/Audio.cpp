/*
 * Keeps the registered sounds, starts them on voices and mixes the voices into the output. Play
 * points a voice at a buffer inside _sounds, and Mix moves the voice along until the buffer ends
 * and the voice is free again, which a null sound marks. std::map leaves its elements in place
 * when others are added, so those pointers survive later registrations. _mutex guards the sounds,
 * the voices and the mute flag, and it is not recursive: a method holding it must not call another
 * that locks.
 */
#include "engine/audio/Audio.h"

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/core/AssetRange.h"
#include "engine/core/Assets.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
AudioBackend g_defaultBackend = AudioBackend::None;
bool g_startMuted = false;
// Shared by both failure messages in openDevice, so creating several Audio objects still logs only
// once.
bool g_reportedNoDevice = false;
}  // namespace

float SoundBuffer::DurationMs() const {
    return static_cast<float>(samples.size()) * 1000.0f / static_cast<float>(Audio::kSampleRate);
}

void Audio::SetDefaultBackend(AudioBackend backend) { g_defaultBackend = backend; }
AudioBackend Audio::DefaultBackend() { return g_defaultBackend; }
AudioBackend Audio::BackendFor(bool headless) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // A variable that is set but empty counts as unset.
    return !headless || (driver && *driver) ? AudioBackend::Sdl : AudioBackend::None;
}
void Audio::SetStartMuted(bool muted) { g_startMuted = muted; }
bool Audio::StartMuted() { return g_startMuted; }

Audio& Audio::Get() { return Game::Current().GetOrAddSystem<Audio>(); }

Audio::Audio() : Audio(g_defaultBackend) {}

Audio::Audio(AudioBackend backend) : _backend(backend) {
    // By now every member is initialised, which matters because the callback can run before the
    // constructor returns.
    if (_backend == AudioBackend::Sdl) openDevice();
}

// The device has to be closed before the members go, since its callback uses the voices, the
// sounds and the mutex.
Audio::~Audio() { closeDevice(); }

void Audio::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (!g_reportedNoDevice) Log::Info("Audio: no sound driver ({0}); the game runs silent", SDL_GetError());
        g_reportedNoDevice = true;
        return;
    }
    _subsystemStarted = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // ~11 ms: short enough that a hit sounds with its contact
    want.callback = &Audio::sdlCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the driver wants, and the
    // mixer always renders float stereo at kSampleRate.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        if (!g_reportedNoDevice) Log::Info("Audio: no sound device ({0}); the game runs silent", SDL_GetError());
        g_reportedNoDevice = true;
        // Undoes the successful init above; clearing the flag keeps closeDevice from doing it a
        // second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystemStarted = false;
        return;
    }
    Log::Info("Audio: {0} device open, {1} Hz", SDL_GetCurrentAudioDriver(), have.freq);
    // SDL opens a device paused, so the callback starts running only from here.
    SDL_PauseAudioDevice(_device, 0);
}

void Audio::closeDevice() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);  // waits for a running callback
        _device = 0;
    }
    if (_subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystemStarted = false;
    }
}

void Audio::sdlCallback(void* self, Uint8* stream, int length) {
    // SDL gives the length in bytes and a stereo float frame takes 8, so 4096 bytes are 512
    // frames.
    static_cast<Audio*>(self)->Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

void Audio::Register(const std::string& eventName, SoundBuffer sound) {
    std::lock_guard lock(_mutex);
    auto it = _sounds.find(eventName);
    if (it != _sounds.end()) {
        // Voices on the old sound are freed before its samples change. A position kept from a
        // longer sound could lie beyond the new end, and the subtraction in Mix would wrap to a
        // huge count.
        for (Voice& v : _voices)
            if (v.sound == &it->second) v.sound = nullptr;
        it->second = std::move(sound);
    } else {
        _sounds.emplace(eventName, std::move(sound));
    }
}

int Audio::LoadDefinitions(const std::string& relativePath) {
    nlohmann::json json = AssetDatabase::LoadJson(relativePath);
    if (!json.is_object() || !json.contains("events") || !json["events"].is_object())
        throw AssetError("assets/" + relativePath + ": expected an object with \"events\": { name: sound, ... }");
    // Checked before anything is rendered, so an oversized file costs no synthesis time.
    CheckCount("assets/" + relativePath, "events", json["events"].size(), 0, kMaxSoundEvents);
    int count = 0;
    for (const auto& [name, definition] : json["events"].items()) {
        SoundSynth::Definition d = SoundSynth::FromJson(definition, "assets/" + relativePath + " event \"" + AssetExcerpt(name) + "\"");
        // Rendering happens outside the lock; Register holds it only to store the result, so the
        // audio thread is not kept waiting. If a later event is bad, those before it stay
        // registered.
        Register(name, SoundSynth::Render(d));
        ++count;
    }
    return count;
}

// Takes no lock of its own because Find does.
bool Audio::Has(std::string_view eventName) const { return Find(eventName) != nullptr; }

const SoundBuffer* Audio::Find(std::string_view eventName) const {
    std::lock_guard lock(_mutex);
    // The map's transparent comparison finds a string_view without building a string.
    auto it = _sounds.find(eventName);
    return it == _sounds.end() ? nullptr : &it->second;
}

std::vector<std::string> Audio::EventNames() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    for (const auto& [name, sound] : _sounds) names.push_back(name);
    return names;
}

void Audio::Play(std::string_view eventName, Vec3 position) {
    std::lock_guard lock(_mutex);
    // Comes before the lookup, so an unknown event played while muted is not reported.
    if (_muted) return;
    auto it = _sounds.find(eventName);
    if (it == _sounds.end()) {
        if (std::find(_reportedUnknown.begin(), _reportedUnknown.end(), eventName) == _reportedUnknown.end()) {
            _reportedUnknown.emplace_back(eventName);
            Log::Error("Audio: unknown sound event \"{0}\"", eventName);
        }
        return;
    }
    // Recorded before a voice is picked, so a test sees each accepted play even when it cuts off
    // an older sound.
    if (_backend == AudioBackend::Recording)
        _recorded.push_back({std::string(eventName), position, Time::GameTimeMs(), Time::FrameCount()});

    // A free voice, else the one that started longest ago.
    Voice* voice = &_voices[0];
    for (Voice& v : _voices) {
        if (v.sound == nullptr) {
            voice = &v;
            break;
        }
        if (v.started < voice->started) voice = &v;
    }
    // Equal-power pan, kept gentle.
    const float pan = std::clamp(position.x / kPanDistance, -1.0f, 1.0f) * kMaxPan;
    // Maps the pan to an angle whose cosine and sine are the gains, so their squares add up to 1
    // and loudness stays even. At x = 0 the angle is pi/4 and both gains are about 0.71; at x = 12
    // or beyond, pan is 0.35 and they are about 0.49 left and 0.87 right.
    const float angle = (pan + 1.0f) * 0.25f * 3.14159265f;
    voice->sound = &it->second;
    voice->position = 0;
    voice->gainLeft = std::cos(angle);
    voice->gainRight = std::sin(angle);
    voice->started = ++_serial;
}

void Audio::SetMuted(bool muted) {
    std::lock_guard lock(_mutex);
    _muted = muted;
}

int Audio::ActiveVoices() const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (const Voice& v : _voices) n += v.sound != nullptr;
    return n;
}

void Audio::Mix(float* stereo, int frames) {
    // Voices are added onto the buffer, so it must start silent; it also stays so where no voice
    // reaches.
    std::fill(stereo, stereo + 2 * static_cast<size_t>(frames), 0.0f);
    std::lock_guard lock(_mutex);
    for (Voice& v : _voices) {
        if (v.sound == nullptr) continue;
        const std::vector<float>& s = v.sound->samples;
        // A voice with 200 samples left in a 512-frame buffer adds 200 and leaves the rest alone.
        // An empty sound gives 0 and is freed below.
        const size_t n = std::min(static_cast<size_t>(frames), s.size() - v.position);
        // Muting skips only the adding; the position still moves on.
        if (!_muted) {
            for (size_t i = 0; i < n; ++i) {
                const float x = s[v.position + i];
                stereo[2 * i] += x * v.gainLeft;
                stereo[2 * i + 1] += x * v.gainRight;
            }
        }
        v.position += n;
        if (v.position >= s.size()) v.sound = nullptr;
    }
    // Many overlapping hits could sum past full scale: a soft limit keeps
    // them from clipping harshly while leaving single sounds untouched.
    for (size_t i = 0; i < 2 * static_cast<size_t>(frames); ++i) {
        const float x = stereo[i];
        if (x > 0.8f || x < -0.8f) {
            const float sign = x < 0 ? -1.0f : 1.0f;
            // The curve meets the straight part at 0.8 with the same slope and levels off at 1: an
            // input of 1.0 becomes about 0.95, and 2.0 comes out just under 1.
            stereo[i] = sign * (0.8f + 0.2f * std::tanh((std::fabs(x) - 0.8f) / 0.2f));
        }
    }
}

void Audio::Drain(int maxMs) {
    // Without a device nothing pulls the mix, so active voices would never finish and the wait
    // would last the full maxMs.
    if (_device == 0) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    while (ActiveVoices() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace Engine
