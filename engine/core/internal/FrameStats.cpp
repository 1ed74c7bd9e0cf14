/*
 * Counts frame times in fixed-width bins and reads percentiles back from the counts, so memory
 * stays the same however long the run.
 */
#include "engine/core/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

void FrameStats::Record(double ms) {
    const double bin = std::floor(ms / kBinMs);
    // Written as !(bin > 0) so that NaN also lands in bin 0.
    const int i = !(bin > 0) ? 0 : bin >= kBins ? kBins - 1 : static_cast<int>(bin);
    ++_bins[i];
    ++_frames;
}

double FrameStats::Percentile(double fraction) const {
    if (_frames == 0) return 0;
    const double rank = std::floor(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(_frames));
    // Of 100 frames, 0.5 gives k = 50; 1.0 gives 100, held to 99.
    const int64_t k = std::min(_frames - 1, static_cast<int64_t>(rank));
    int64_t seen = 0;
    for (int i = 0; i < kBins; ++i) {
        seen += _bins[i];
        if (seen > k) return (i + 1) * kBinMs;
    }
    return kBins * kBinMs;
}

std::string FrameStats::Summary() const {
    return fmt::format("Frame work: p50 {:.2f} ms, p99 {:.2f} ms over {} frames", Percentile(0.5), Percentile(0.99),
                       _frames);
}

}  // namespace Engine
