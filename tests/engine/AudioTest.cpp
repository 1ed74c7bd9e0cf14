// Engine audio: the synthesised sounds of the game are audible, shaped as
// authored and unlike each other; plays use a fixed voice pool without
// allocating; mute drops plays; the recording backend keeps game times; an
// SDL disk device writes the mix to its file; no device means silence, not
// a failure.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "tests/support/TestGame.h"

// Counts heap allocations while a test asks for it (the pool test).
namespace {
// Switched on just around the measured loop, so setup and gtest's own work are not counted. Both
// variables are atomic because the operators below serve all threads of the process.
std::atomic<bool> g_countAllocations{false};
std::atomic<long> g_allocations{0};
}  // namespace

// The replacements pair malloc with free; GCC cannot see that they match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // Relaxed order is enough for a plain tally. Array allocations are counted as well, since the
    // default new[] calls this operator.
    if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, but operator new must give a non-null pointer even for size 0, so
    // at least one byte is requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The compiler may call this sized form instead of the one above. Both must reach free, since the
// memory came from malloc.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// The nothrow form too (std::stable_sort's buffer uses it): otherwise a
// sanitizer's own nothrow new would be paired with the free above.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // Null is the answer to a failed allocation here; this form must not throw.
    return std::malloc(size ? size : 1);
}
// Called when a constructor throws inside a nothrow new expression.
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using Engine::Audio;
using Engine::AudioBackend;
using Engine::SoundBuffer;
using Engine::SoundSynth;

// The one-shot sounds, held to under 400 ms below. The two longer sounds are added in the test
// with their own limit.
const char* const kEvents[] = {"GenericShowHideBegin", "GenericShowHideEnd", "CharsLegTouchGround",
                               "CharsBodyTouchGround", "CharsHeadSmashedGround"};

// Root mean square over [from, to), a measure of loudness: a constant 0.5 gives 0.5. The default
// range is the whole buffer, and an empty range gives 0 instead of dividing by zero.
float Rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    // Squares are summed in double, so rounding does not build up over thousands of samples.
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? float(std::sqrt(sum / double(to - from))) : 0.0f;
}

// Frequency from upward zero crossings in [from, to).
float Pitch(const std::vector<float>& s, size_t from, size_t to) {
    int crossings = 0;
    // Counts the step from below zero to zero or above, so a plain wave counts once per cycle. The
    // loop starts one past from because it looks back one sample.
    for (size_t i = from + 1; i < to; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    // Crossings divided by the window's length in seconds. In a 20 ms window one crossing is worth
    // 50 Hz, so 9 crossings read as 450 Hz; tolerances must allow for that step. The range must
    // not be empty.
    return crossings * float(Audio::kSampleRate) / float(to - from);
}

// Energy in half-octave bands from 60 Hz to 7.7 kHz (Goertzel), a coarse
// picture of how a sound is coloured.
std::vector<double> Bands(const std::vector<float>& s) {
    std::vector<double> bands;
    for (int k = 0; k < 15; ++k) {
        // Two steps double the frequency: 60, about 85, 120, and so on up to 60 * 2^7 = 7680 Hz at
        // k = 14.
        const double hz = 60 * std::pow(2.0, k / 2.0);
        const double w = 2 * std::cos(2 * 3.14159265358979 * hz / Audio::kSampleRate);
        // The last two states of the filter, a the newer. They start at zero for each band so that
        // bands do not affect one another.
        double a = 0, b = 0;
        for (float x : s) {
            // The new state needs both old ones, so it is worked out before they shift along.
            const double c = x + w * a - b;
            b = a;
            a = c;
        }
        // The magnitude at this frequency. Rounding can push the sum slightly below zero when a
        // band is nearly empty, and the square root would then be NaN. The result grows with
        // length and loudness, which Similarity divides out.
        bands.push_back(std::sqrt(std::max(0.0, a * a + b * b - w * a * b)));
    }
    return bands;
}

// The cosine of the angle between two band lists, so loudness drops out: a sound and the same
// sound at half volume give 1. Bands are not negative, which keeps the result from 0 to 1; {1, 0}
// against {1, 1} gives about 0.71. Both lists need the same length, and neither may be all zero.
double Similarity(const std::vector<double>& a, const std::vector<double>& b) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
    return ab / std::sqrt(aa * bb);
}

// A constant level, not a wave. Mixed output is then simply the sum of the voices' levels times
// their gains, and can be predicted at whichever sample a test reads.
SoundBuffer Tone(float ms, float level = 0.5f) {
    SoundBuffer b;
    b.samples.assign(size_t(ms * Audio::kSampleRate / 1000), level);
    return b;
}

// Restores an environment variable when the test ends.
class EnvVar {
public:
    EnvVar(const char* name, const std::string& value) : _name(name) {
        // Copied before setenv runs, since changing the variable may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value.c_str(), 1);
    }
    // An unset variable and one set to an empty text are different states; the optional tells them
    // apart, so each is restored as it was.
    ~EnvVar() { _old ? (void)setenv(_name, _old->c_str(), 1) : (void)unsetenv(_name); }

private:
    // The pointer is kept, not the text, so the name must outlive this object. String literals do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(AudioSynth, TheGamesSoundsAreAudibleCleanAndUnlikeEachOther) {
    Audio audio(AudioBackend::None);
    // Matches the list checked below: the five names in kEvents plus CrowdCheer and MatchWon.
    EXPECT_EQ(audio.LoadDefinitions(), 7);
    // Read separately so that each rendered length is compared with the number in the file, not
    // with what the audio code made of it.
    nlohmann::json json = Engine::AssetDatabase::LoadJson("audio/sounds.json");

    struct Measured {
        std::string name;
        float ms;
        std::vector<double> bands;
    };
    std::vector<Measured> all;
    // The crowd's cheer and the match's chord may ring longer than the one-shots.
    struct Event {
        const char* name;
        float maxMs;
    };
    std::vector<Event> events;
    for (const char* name : kEvents) events.push_back({name, 400});
    events.push_back({"CrowdCheer", 1500});
    events.push_back({"MatchWon", 1500});
    for (const auto& [name, maxMs] : events) {
        SCOPED_TRACE(name);
        const SoundBuffer* b = audio.Find(name);
        // Stops the test here, because the next line dereferences the pointer.
        ASSERT_NE(b, nullptr);
        const auto& s = b->samples;
        EXPECT_NEAR(b->DurationMs(), json["events"][name]["lengthMs"].get<float>(), 0.1f);
        EXPECT_LT(b->DurationMs(), maxMs) << "sounds stay short";
        float peak = 0;
        for (float x : s) peak = std::max(peak, std::fabs(x));
        EXPECT_LE(peak, 1.0f);
        // Together with the loudness check below this catches a near-silent render, and also one
        // that is a single click with silence around it.
        EXPECT_GT(peak, 0.1f);
        EXPECT_GT(Rms(s), 0.03f);
        EXPECT_EQ(s.front(), 0.0f) << "starts from silence";
        EXPECT_NEAR(s.back(), 0.0f, 1e-6f) << "fades to silence: no click at the end";
        all.push_back({name, b->DurationMs(), Bands(s)});
    }
    // Every two sounds are coloured differently (their band energies point
    // in clearly different directions).
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Starting j after i compares each pair once, 21 pairs for seven sounds. A limit of
            // 0.6 means the band lists stand more than about 53 degrees apart.
            const double similarity = Similarity(all[i].bands, all[j].bands);
            EXPECT_LT(similarity, 0.6) << all[i].name << " and " << all[j].name;
        }
}

TEST(AudioSynth, PitchGlidesFromStartToEndAndTheEnvelopeDecays) {
    struct Case {
        float startHz, endHz;
        float glide;
    };
    // A steady pitch, a rise over the whole length, and a fall with a glide of 0.5.
    for (Case c : {Case{440, 440, 1}, Case{300, 900, 1}, Case{1000, 250, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << c.startHz << " -> " << c.endHz);
        SoundSynth::Definition d;
        d.startHz = c.startHz;
        d.endHz = c.endHz;
        d.glide = c.glide;
        d.lengthMs = 400;
        d.decay = 2;
        const auto s = SoundSynth::Render(d).samples;
        // A twentieth of 400 ms is 20 ms: short enough that a gliding pitch changes little inside
        // it, long enough to hold several cycles.
        const size_t win = s.size() / 20;
        // The pitch at the start, and where the glide has ended.
        EXPECT_NEAR(Pitch(s, 0, win), c.startHz, c.startHz * 0.12f);
        // Measures from 90% to 95% of the sound. A glide over the full length is not quite
        // finished there, and the 12% tolerance covers the rest: for an end of 900 Hz, readings
        // above 792 pass.
        EXPECT_NEAR(Pitch(s, s.size() - 2 * win, s.size() - win), c.endHz, c.endHz * 0.12f);
        // Compares 20 to 40 ms with 340 to 360 ms; the early part must be more than twice as loud.
        EXPECT_GT(Rms(s, win, 2 * win), 2 * Rms(s, s.size() - 3 * win, s.size() - 2 * win));
    }
}

TEST(AudioSynth, BadDefinitionsNameTheEventAndTheField) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    // 1e39 is beyond the range of float, yet the message must show it as written, so the range
    // check has to come before narrowing, which would give infinity. The misspelt "lenghtMs" must
    // be refused, not ignored, and 17 partials are one over the limit.
    for (Case c : {Case{R"({"waveform": "kazoo"})", "waveform \"kazoo\""},
                   Case{R"({"pitch": [440]})", "\"pitch\""},
                   Case{R"({"lengthMs": 0})", "\"lengthMs\""},
                   Case{R"({"volume": 3})", "\"volume\""},
                   Case{R"({"lenghtMs": 80})", "unknown field \"lenghtMs\""},
                   Case{R"({"pitch": [440, 1e39]})", "\"pitch\" is 1e+39, must be 20 to 20000"},
                   Case{R"({"partials": [[2,0.1],[2,0.1],[2,0.1],[2,0.1],[2,0.1],[2,0.1],[2,0.1],[2,0.1],[2,0.1],
                          [2,0.1],[2,0.1],[2,0.1],[2,0.1],[2,0.1],[2,0.1],[2,0.1],[2,0.1]]})",
                        "\"partials\" has 17 entries, must have 0 to 16"},
                   Case{R"([1, 2])", "object"}}) {
        SCOPED_TRACE(c.json);
        try {
            SoundSynth::FromJson(nlohmann::json::parse(c.json), "sounds.json event \"Bonk\"");
            // Reached when FromJson returns normally, which fails the case.
            ADD_FAILURE() << "accepted";
        } catch (const Engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("event \"Bonk\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(Audio, PlaysReuseAFixedPoolOfVoicesWithoutAllocating) {
    Audio audio(AudioBackend::None);
    // Registering builds sample buffers on the heap, so it happens before counting starts; so does
    // sizing the output.
    audio.Register("Short", Tone(10));
    audio.Register("Long", Tone(1000, 0.25f));
    // Two floats for each frame, left then right.
    std::vector<float> out(2 * 256);

    g_allocations = 0;
    g_countAllocations = true;
    for (int i = 0; i < 1000; ++i) {
        // Even turns play the long tone and odd turns the short one. A mix every 50 plays lets
        // short voices end in between, so free slots and full-pool replacement are both exercised.
        audio.Play(i % 2 ? "Short" : "Long", {float(i % 7), 0, 0});
        if (i % 50 == 0) audio.Mix(out.data(), 256);
    }
    // Switched off before the checks, which may allocate themselves.
    g_countAllocations = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(audio.ActiveVoices(), Audio::kVoiceCount);

    // Voices free themselves when their sound ends.
    for (int i = 0; i < 200; ++i) audio.Mix(out.data(), 256);
    EXPECT_EQ(audio.ActiveVoices(), 0);
}

TEST(Audio, AFullPoolTakesTheVoiceThatStartedFirst) {
    Audio audio(AudioBackend::None);
    audio.Register("Loud", Tone(1000, 0.5f));
    audio.Register("Quiet", Tone(1000, 0.01f));
    audio.Play("Loud");
    // With the loud play this makes one more than the pool holds, so exactly one voice has to give
    // way.
    for (int i = 0; i < Audio::kVoiceCount; ++i) audio.Play("Quiet");
    std::vector<float> out(2 * 64);
    // The output is the sum of the levels times cos(pi/4), about 0.707, the gain of a centred
    // sound on either side. Had a quiet voice been replaced instead, the loud one would raise the
    // result by 0.49 * 0.707, about 0.35, far beyond the tolerance.
    audio.Mix(out.data(), 64);
    // Only quiet voices are left: the loud one was the oldest.
    EXPECT_NEAR(out[10], 0.01f * Audio::kVoiceCount * std::cos(3.14159265f / 4), 1e-4f);
}

TEST(Audio, MuteDropsPlaysAndSilencesTheOutputUntilUnmuted) {
    Audio audio(AudioBackend::Recording);
    audio.Register("Hit", Tone(100));
    std::vector<float> out(2 * 64);

    audio.SetMuted(true);
    // A muted play is dropped entirely: it takes no voice and leaves no record, so unmuting cannot
    // bring it back.
    audio.Play("Hit");
    EXPECT_EQ(audio.ActiveVoices(), 0);
    EXPECT_TRUE(audio.Recorded().empty());

    audio.SetMuted(false);
    audio.Play("Hit");
    audio.SetMuted(true);
    audio.Mix(out.data(), 64);
    EXPECT_EQ(out[0], 0.0f) << "muted output is silent";
    EXPECT_EQ(audio.ActiveVoices(), 1) << "the sound runs on underneath";
    audio.SetMuted(false);
    audio.Mix(out.data(), 64);
    // A centred tone of 0.5 comes out at about 0.5 * 0.707 = 0.35.
    EXPECT_GT(out[0], 0.3f);
    // The one entry is the play made while unmuted.
    EXPECT_EQ(audio.Recorded().size(), 1u);
}

TEST(Audio, PositionPansGentlyAndTheOriginIsCentred) {
    Audio audio(AudioBackend::None);
    audio.Register("Hit", Tone(100));
    std::vector<float> out(2 * 16);
    struct Case {
        float x;
        int side;  // -1 left louder, 0 equal, 1 right louder
    };
    for (Case c : {Case{0, 0}, Case{6, 1}, Case{-100, -1}}) {
        SCOPED_TRACE(c.x);
        audio.Play("Hit", {c.x, 3, 0});
        audio.Mix(out.data(), 16);
        const float l = out[0], r = out[1];
        if (c.side == 0) {
            EXPECT_FLOAT_EQ(l, r);
        } else {
            EXPECT_EQ(r > l, c.side > 0);
        }
        // The quieter side keeps more than 0.3 of the louder one, even for x = -100.
        EXPECT_GT(std::min(l, r) / std::max(l, r), 0.3f) << "never hard to one side";
        for (int i = 0; i < 40; ++i) audio.Mix(out.data(), 16);  // let it end
    }
}

TEST(Audio, RecordingKeepsEachPlayWithItsGameTimeAndUnknownEventsAreLoggedOnce) {
    Testing::TestGame t;
    Testing::LogRecorder log;
    Audio audio(AudioBackend::Recording);
    audio.Register("Hit", Tone(50));

    t.StepGameMs(500);
    audio.Play("Hit", {1, 2, 0});
    // Read with no step in between, so it is the time at which the first play was recorded.
    const int64_t first = Engine::Time::GameTimeMs();
    t.StepGameMs(250);
    audio.Play("Hit");
    audio.Play("Nope");
    audio.Play("Nope");

    // The two plays of "Nope" leave no record.
    ASSERT_EQ(audio.Recorded().size(), 2u);
    EXPECT_EQ(audio.Recorded()[0].eventName, "Hit");
    EXPECT_EQ(audio.Recorded()[0].position, (Engine::Vec3{1, 2, 0}));
    EXPECT_EQ(audio.Recorded()[0].gameTimeMs, first);
    EXPECT_GE(audio.Recorded()[1].gameTimeMs - first, 250);
    EXPECT_GT(audio.Recorded()[1].frame, audio.Recorded()[0].frame);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.HasError("unknown sound event \"Nope\""));
}

TEST(Audio, TheSdlDiskDriverWritesTheMixToItsFile) {
    // An array, not a pointer to a literal, because mkstemp writes the chosen name over the X
    // characters.
    char path[] = "/tmp/gf-audio-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Only the name is needed; the disk driver opens the file by itself.
    close(fd);
    // Both variables must be set before the Audio object opens its device.
    EnvVar driver("SDL_AUDIODRIVER", "disk");
    EnvVar file("SDL_DISKAUDIOFILE", path);
    {
        Testing::TestGame t;
        // Destroyed at the end of this scope, before the file is read back, so the device is no
        // longer writing to it.
        Audio audio(AudioBackend::Sdl);
        ASSERT_TRUE(audio.DeviceOpen());
        audio.LoadDefinitions();
        t.Step(5);
        audio.Play("CharsHeadSmashedGround");
        t.Step(30);
        audio.Drain(3000);
        // This test does not call Mix itself, so the voice can have ended only because the device
        // asked for its samples.
        EXPECT_EQ(audio.ActiveVoices(), 0) << "the device pulled the whole sound";
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<float> samples;
    // The file is read as bare floats with no header. An incomplete value at the end makes read
    // fail and is left out.
    float x;
    while (in.read(reinterpret_cast<char*>(&x), sizeof x)) samples.push_back(x);
    std::remove(path);
    // The head sound is 300 ms of stereo.
    EXPECT_GE(samples.size(), size_t(2 * Audio::kSampleRate * 0.3));
    // The size check alone would pass for a file of silence; this one needs real sound in it.
    EXPECT_GT(Rms(samples), 0.02f);
}

TEST(Audio, HeadlessRunsUseSdlOnlyWhenADriverIsNamed) {
    {
        // Scoped so that the variable is restored before the second half sets it again.
        EnvVar driver("SDL_AUDIODRIVER", "disk");
        EXPECT_EQ(Audio::BackendFor(true), AudioBackend::Sdl);
        EXPECT_EQ(Audio::BackendFor(false), AudioBackend::Sdl);
    }
    EnvVar driver("SDL_AUDIODRIVER", "");
    EXPECT_EQ(Audio::BackendFor(true), AudioBackend::None);
    // Outside headless runs the variable makes no difference: the answer is Sdl in both halves.
    EXPECT_EQ(Audio::BackendFor(false), AudioBackend::Sdl);
}

TEST(Audio, TheDummyDriverOpensAndPullsTheMix) {
    EnvVar driver("SDL_AUDIODRIVER", "dummy");
    Audio audio(AudioBackend::Sdl);
    ASSERT_TRUE(audio.DeviceOpen());
    audio.Register("Hit", Tone(50));
    audio.Play("Hit");
    // No game is stepped here, so the device has to pull the sound without help from the frame
    // loop.
    audio.Drain(2000);
    EXPECT_EQ(audio.ActiveVoices(), 0);
}

TEST(Audio, WithNoDeviceTheGameRunsSilentAndSaysSoAtMostOnce) {
    EnvVar driver("SDL_AUDIODRIVER", "no-such-driver");
    Testing::LogRecorder log;
    // Two objects fail in turn, which shows that the notice is not repeated for each one.
    for (int i = 0; i < 2; ++i) {
        Audio audio(AudioBackend::Sdl);
        EXPECT_FALSE(audio.DeviceOpen());
        audio.Register("Hit", Tone(10));
        audio.Play("Hit");
        audio.Drain(1000);  // returns at once without a device
    }
    // At most one, not exactly one: an earlier failure in the same process may have used up the
    // notice already.
    EXPECT_LE(log.infos.size() + log.errors.size(), 1u);
    EXPECT_TRUE(log.errors.empty()) << "a machine without sound is not an error";
}

}  // namespace
