// Game and real time. Time is kept in integer ticks of 1/600000 s, so that a
// virtual frame of 1/60 s, the fixed step of 0.02 s and the time scale 1.6
// all come out exact and headless runs are reproducible.
#pragma once
#include <cstdint>

namespace Engine {

class Time {
public:
    static constexpr int64_t kTicksPerSecond = 600000;
    static constexpr int64_t kTicksPerMs = kTicksPerSecond / 1000;
    static constexpr int64_t kVirtualFrameTicks = kTicksPerSecond / 60;  // 1/60 s
    static constexpr int64_t kFixedStepTicks = kTicksPerSecond / 50;     // 0.02 s of game time

    // The global time scale: game time = real time x scale.
    static float TimeScale();
    static void SetTimeScale(float scale);

    static int64_t GameTicks();
    static int64_t GameTimeMs();       // whole milliseconds of game time since start
    static double GameTimeSeconds();
    static int64_t RealTicks();
    static int64_t RealTimeMs();
    static float DeltaTime();          // game seconds of the current frame
    static float UnscaledDeltaTime();  // real seconds of the current frame
    static float FixedDeltaTime() { return 0.02f; }
    static int64_t FrameCount();       // frame updates run so far

    // Frame-loop internals.
    static void Reset();
    static int64_t Advance(int64_t realTicks);  // returns the game ticks added
    static void CountFrame();
};

}  // namespace Engine
