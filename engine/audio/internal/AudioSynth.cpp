/*
 * Turns a JSON sound description into samples in two steps. FromJson checks each field against its
 * range, and Render relies on those ranges, for instance on pitches above zero. Render works one
 * sample at a time, carrying oscillator phases and noise filter states from each sample to the
 * next, so its loop must run in order from the start. It scales the summed sources by their total
 * level and then shapes them with the envelope.
 */
#include "engine/audio/AudioSynth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/AssetRange.h"
#include "engine/core/Errors.h"
#include "engine/core/FileReader.h"

namespace Engine {

namespace {

SoundSynth::Waveform ParseWaveform(const std::string& text, const std::string& where) {
    using W = SoundSynth::Waveform;
    if (text == "sine") return W::Sine;
    if (text == "triangle") return W::Triangle;
    if (text == "square") return W::Square;
    if (text == "saw") return W::Saw;
    if (text == "noise") return W::Noise;
    throw AssetError(where + ": waveform \"" + AssetExcerpt(text) + "\" is not one of sine, triangle, square, saw, noise");
}

float Number(const nlohmann::json& value, const std::string& where, const char* field, float min, float max) {
    return ReadInRange(value, where, field, {min, max});
}

// One period of the waveform at phase p in [0, 1).
float Oscillator(SoundSynth::Waveform w, double p) {
    using W = SoundSynth::Waveform;
    switch (w) {
        case W::Sine: return static_cast<float>(std::sin(2 * std::numbers::pi * p));
        // Runs from -1 at p = 0 up to 1 at p = 0.5 and back down, crossing zero at 0.25 and 0.75.
        case W::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case W::Square: return p < 0.5 ? 1.0f : -1.0f;
        case W::Saw: return static_cast<float>(2 * p - 1);
        // Render makes noise on its own path and does not call this for a noise waveform.
        case W::Noise: return 0;
    }
    return 0;
}

}  // namespace

SoundSynth::Definition SoundSynth::FromJson(const nlohmann::json& json, const std::string& where) {
    if (!json.is_object()) throw AssetError(where + ": a sound must be an object of parameters");
    // Fields missing from the JSON keep the defaults of Definition.
    Definition d;
    for (const auto& [key, value] : json.items()) {
        if (key == "waveform") {
            if (!value.is_string()) throw AssetError(where + ": \"waveform\" must be a text");
            d.waveform = ParseWaveform(value.get<std::string>(), where);
        } else if (key == "pitch") {
            if (!value.is_array() || value.size() != 2)
                throw AssetError(where + ": \"pitch\" must be [startHz, endHz]");
            // The lower bound matters beyond taste: Render divides by startHz and raises endHz /
            // startHz to a power.
            d.startHz = Number(value[0], where, "pitch", 20, 20000);
            d.endHz = Number(value[1], where, "pitch", 20, 20000);
        } else if (key == "glide") {
            d.glide = Number(value, where, "glide", 0.01f, 1);
        } else if (key == "lengthMs") {
            d.lengthMs = Number(value, where, "lengthMs", 5, 5000);
        } else if (key == "volume") {
            d.volume = Number(value, where, "volume", 0, 1);
        } else if (key == "attackMs") {
            d.attackMs = Number(value, where, "attackMs", 0, 1000);
        } else if (key == "decay") {
            d.decay = Number(value, where, "decay", 0, 50);
        } else if (key == "partials") {
            if (!value.is_array()) throw AssetError(where + ": \"partials\" must be a list of [ratio, gain]");
            CheckCount(where, "partials", value.size(), 0, kMaxPartials);
            for (const auto& p : value) {
                if (!p.is_array() || p.size() != 2)
                    throw AssetError(where + ": each partial must be [ratio, gain]");
                d.partials.push_back({Number(p[0], where, "partials", 0.1f, 16), Number(p[1], where, "partials", 0, 2)});
            }
        } else if (key == "noise") {
            d.noise = Number(value, where, "noise", 0, 4);
        } else if (key == "noiseLowpassHz") {
            d.noiseLowpassHz = Number(value, where, "noiseLowpassHz", 20, 20000);
        } else if (key == "noiseHighpassHz") {
            // Zero is allowed here, unlike for the low-pass, because it switches the filter off.
            d.noiseHighpassHz = Number(value, where, "noiseHighpassHz", 0, 20000);
        } else if (key == "tremolo") {
            if (!value.is_array() || value.size() != 2)
                throw AssetError(where + ": \"tremolo\" must be [hz, depth]");
            d.tremoloHz = Number(value[0], where, "tremolo", 0, 100);
            // A depth of at most 1 keeps the tremolo factor in Render from going negative.
            d.tremoloDepth = Number(value[1], where, "tremolo", 0, 1);
        } else if (key == "comment") {
            // authoring notes
        } else {
            // A misspelt field fails the load instead of silently leaving its default in place.
            throw AssetError(where + ": unknown field \"" + key + "\"");
        }
    }
    return d;
}

SoundBuffer SoundSynth::Render(const Definition& d) {
    constexpr double rate = kSoundSampleRate;
    // Rounded to the nearest sample: 90 ms gives 4320.
    const size_t count = static_cast<size_t>(std::lround(d.lengthMs * rate / 1000.0));
    SoundBuffer out;
    out.samples.resize(count);
    // The envelope divides by count and by the fade length, which are both above zero past this
    // point.
    if (count == 0) return out;

    // At least one sample, so the division below holds for very short glides. A glide of 0.6 over
    // 4320 samples ends at sample 2592, and the pitch then stays at endHz.
    const double glideSamples = std::max(1.0, d.glide * static_cast<double>(count));
    const double ratio = static_cast<double>(d.endHz) / d.startHz;
    const size_t attack = static_cast<size_t>(d.attackMs * rate / 1000.0);
    // That is 288 samples; a shorter sound fades over its whole length.
    const size_t fade = std::min(count, static_cast<size_t>(0.006 * rate));  // 6 ms
    // One-pole low-pass for the noise.
    const double alpha = 1.0 - std::exp(-2 * std::numbers::pi * d.noiseLowpassHz / rate);
    // One-pole high-pass: the noise less its own low-passed copy.
    const double highAlpha =
        d.noiseHighpassHz > 0 ? 1.0 - std::exp(-2 * std::numbers::pi * d.noiseHighpassHz / rate) : 0.0;
    // Starts afresh in each call, so the same definition gives the same samples whatever was
    // rendered before.
    uint32_t seed = 0x9E3779B9u;
    double noiseState = 0, noiseLow = 0;

    const bool tonal = d.waveform != Waveform::Noise;
    // A noise waveform has no oscillator, so its noise level is at least 1; otherwise a noise
    // field left at 0 would make it silent.
    const float noiseLevel = tonal ? d.noise : std::max(d.noise, 1.0f);
    float norm = tonal ? 1.0f : 0.0f;
    for (const Partial& p : d.partials) norm += p.gain;
    norm += noiseLevel;
    // Divides by the sum of all levels so that adding sources does not raise the peak. An
    // oscillator with one partial of 0.25 and noise of 0.2 sums to 1.45, a factor of about 0.69.
    norm = norm > 0 ? 1.0f / norm : 0.0f;

    double phase = 0;
    std::vector<double> partialPhase(d.partials.size(), 0.0);
    for (size_t i = 0; i < count; ++i) {
        const double g = std::min(1.0, static_cast<double>(i) / glideSamples);
        // Equal steps of g multiply the pitch by equal factors: from 520 to 780 Hz, the halfway
        // point is about 637 Hz, not 650.
        const double hz = d.startHz * std::pow(ratio, g);
        float s = 0;
        if (tonal) s += Oscillator(d.waveform, phase);
        for (size_t k = 0; k < d.partials.size(); ++k) {
            s += d.partials[k].gain * static_cast<float>(std::sin(2 * std::numbers::pi * partialPhase[k]));
            // Phases are counted in cycles and advanced by the current pitch. Working them out
            // from i times hz instead would make the wave jump whenever the pitch moves.
            partialPhase[k] += hz * d.partials[k].ratio / rate;
            // Keeps only the fraction of a cycle, which holds precision over long sounds. A high
            // partial can pass several whole cycles in one sample, so subtracting 1 would not be
            // enough.
            partialPhase[k] -= std::floor(partialPhase[k]);
        }
        if (noiseLevel > 0) {
            // Relies on unsigned arithmetic wrapping at 32 bits.
            seed = seed * 1664525u + 1013904223u;
            // Uses the upper 24 bits, giving values from -1 up to just below 1.
            const double white = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2 - 1;
            noiseState += alpha * (white - noiseState);
            double n = noiseState;
            if (highAlpha > 0) {
                noiseLow += highAlpha * (noiseState - noiseLow);
                n = noiseState - noiseLow;
            }
            s += noiseLevel * static_cast<float>(n * 2);
        }
        phase += hz / rate;
        // Oscillator expects a phase in [0, 1).
        phase -= std::floor(phase);

        const double t = static_cast<double>(i) / static_cast<double>(count);
        // t runs from 0 to just below 1, so a decay of 3 ends near exp(-3), about 5 percent of the
        // start.
        double env = std::exp(-d.decay * t);
        if (d.tremoloDepth > 0) {
            const double swell = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * d.tremoloHz * static_cast<double>(i) / rate);
            // The swell lies between 0 and 1, so a depth of 0.3 moves the level between 1 and 0.7.
            env *= 1.0 - d.tremoloDepth * swell;
        }
        // Starts from silence. With an attack of 0 the condition is never true, so there is no
        // division by zero; an attack longer than the sound never reaches full level.
        if (i < attack) env *= static_cast<double>(i) / static_cast<double>(attack);
        // Falls from 287/288 to exactly 0 on the last sample, so the sound ends without a step.
        if (i + fade >= count) env *= static_cast<double>(count - 1 - i) / static_cast<double>(fade);
        // The clamp is still needed after the scaling, because the noise is doubled above and can
        // exceed its share of the norm.
        out.samples[i] = std::clamp(static_cast<float>(s * norm * d.volume * env), -1.0f, 1.0f);
    }
    return out;
}

}  // namespace Engine
