// Synthesised sounds: a sound is authored as a small parameter set and
// rendered to PCM at load. One oscillator glides from one pitch to another
// (exponentially, so it sounds even), optional sine partials follow it at
// fixed ratios, optional low-passed noise adds a thump, and an envelope
// (linear attack, exponential decay, a short fade at the very end so nothing
// clicks) shapes the whole. A tremolo (a slow swell of the level) and a
// high-pass on the noise make the broad, murmuring sounds (a crowd).
//
//   { "waveform": "sine", "pitch": [520, 780], "lengthMs": 90, "volume": 0.35,
//     "attackMs": 4, "decay": 3.0, "partials": [[2.0, 0.25]],
//     "noise": 0.2, "noiseLowpassHz": 900, "glide": 0.6,
//     "noiseHighpassHz": 300, "tremolo": [7, 0.3] }
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Engine {

// The rate every sound is rendered and played at (Audio::kSampleRate).
inline constexpr int kSoundSampleRate = 48000;

// A mono sound at kSoundSampleRate, samples in [-1, 1].
struct SoundBuffer {
    std::vector<float> samples;
    float DurationMs() const;
};

class SoundSynth {
public:
    enum class Waveform { Sine, Triangle, Square, Saw, Noise };

    struct Partial {
        float ratio = 1;  // frequency as a multiple of the main pitch
        float gain = 0;   // relative to the main oscillator
    };

    // Each partial is one more oscillator per sample: a cap keeps the start
    // (every sound is rendered then) to a few milliseconds.
    static constexpr size_t kMaxPartials = 16;

    struct Definition {
        Waveform waveform = Waveform::Sine;
        float startHz = 440, endHz = 440;
        float glide = 1;          // share of the length over which the pitch moves
        float lengthMs = 100;
        float volume = 0.5f;      // peak level, 0..1
        float attackMs = 3;
        float decay = 3;          // e-folds of decay over the length (0: flat)
        std::vector<Partial> partials;
        float noise = 0;          // noise level relative to the oscillators
        float noiseLowpassHz = 2000;
        float noiseHighpassHz = 0;  // 0: no high-pass
        float tremoloHz = 0;        // the level swells this often (0: steady)
        float tremoloDepth = 0;     // share of the level the swell takes away at its lowest
    };

    // Reads one definition; `where` names it in errors (file and event).
    // Unknown fields and values out of range are AssetErrors. The ranges:
    // pitch 20 to 20000 Hz each, glide 0.01 to 1, lengthMs 5 to 5000, volume
    // 0 to 1, attackMs 0 to 1000, decay 0 to 50, partials 0 to kMaxPartials
    // of [ratio 0.1 to 16, gain 0 to 2], noise 0 to 4, noiseLowpassHz 20 to 20000.
    static Definition FromJson(const nlohmann::json& json, const std::string& where);
    // Renders a definition at kSoundSampleRate. Deterministic (the noise
    // has a fixed seed).
    static SoundBuffer Render(const Definition& definition);
};

}  // namespace Engine
