// The time the work inside each frame takes, kept as a fixed histogram so a
// run of any length costs no memory beyond it and recording allocates nothing.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace Engine {

class FrameStats {
public:
    // 10 microsecond bins up to 100 ms; longer frames share the last bin
    // (and still count towards the percentiles as the longest).
    static constexpr double kBinMs = 0.01;
    static constexpr int kBins = 10000;

    void Record(double ms);
    int64_t Frames() const { return _frames; }
    // The nearest-rank percentile (fraction 0..1) in ms: the value below
    // which floor(fraction x frames) of the frames fall, read at the top of
    // its bin; 0 with no frames.
    double Percentile(double fraction) const;
    // "Frame work: p50 X ms, p99 Y ms over N frames"
    std::string Summary() const;

private:
    std::array<uint32_t, kBins> _bins{};
    int64_t _frames = 0;
};

}  // namespace Engine
