/*
 * Holds one process-wide clock with two running totals: real time, and game time scaled by the
 * current factor. Advance moves both and records the step that the delta getters report until the
 * next call.
 */
#include "engine/core/Time.h"

#include <cmath>

namespace Engine {
namespace {
float g_scale = 1.0f;
int64_t g_gameTicks = 0;
int64_t g_realTicks = 0;
int64_t g_lastGameDelta = 0;
int64_t g_lastRealDelta = 0;
int64_t g_frames = 0;
}  // namespace

float Time::TimeScale() { return g_scale; }
// A negative scale becomes 0, which stops game time while real time runs on.
void Time::SetTimeScale(float scale) { g_scale = scale < 0 ? 0 : scale; }
int64_t Time::GameTicks() { return g_gameTicks; }
int64_t Time::GameTimeMs() { return g_gameTicks / kTicksPerMs; }
double Time::GameTimeSeconds() { return static_cast<double>(g_gameTicks) / kTicksPerSecond; }
int64_t Time::RealTicks() { return g_realTicks; }
int64_t Time::RealTimeMs() { return g_realTicks / kTicksPerMs; }
float Time::DeltaTime() { return static_cast<float>(g_lastGameDelta) / kTicksPerSecond; }
float Time::UnscaledDeltaTime() { return static_cast<float>(g_lastRealDelta) / kTicksPerSecond; }
int64_t Time::FrameCount() { return g_frames; }

void Time::Reset() {
    g_scale = 1.0f;
    g_gameTicks = g_realTicks = g_lastGameDelta = g_lastRealDelta = g_frames = 0;
}

int64_t Time::Advance(int64_t realTicks) {
    // The scale is a float; 1.6f is not exact in binary, so round to whole ticks.
    int64_t game = std::llround(static_cast<double>(realTicks) * static_cast<double>(g_scale));
    g_realTicks += realTicks;
    g_gameTicks += game;
    g_lastRealDelta = realTicks;
    g_lastGameDelta = game;
    return game;
}

// Separate from Advance, so moving the clock does not start a new frame; the scheduler's frame
// waits compare against this count.
void Time::CountFrame() { ++g_frames; }

}  // namespace Engine
