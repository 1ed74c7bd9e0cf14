// The frame-work histogram: nearest-rank percentiles, the bins at the edges,
// and the summary line the browser test reads.
#include <gtest/gtest.h>

#include "engine/core/FrameStats.h"

namespace {

using Engine::FrameStats;

TEST(FrameStats, PercentilesAreNearestRankAtTheTopOfTheirBin) {
    FrameStats stats;
    EXPECT_EQ(stats.Percentile(0.5), 0);  // no frames
    // 1..100 ms, shuffled: p50 is the 51st smallest, p99 the 100th.
    for (int i = 0; i < 100; ++i) stats.Record(((i * 37) % 100 + 1) - 0.005);
    EXPECT_EQ(stats.Frames(), 100);
    EXPECT_NEAR(stats.Percentile(0.5), 51.0, 1e-9);
    EXPECT_NEAR(stats.Percentile(0.99), 100.0, 1e-9);
    EXPECT_NEAR(stats.Percentile(0.0), 1.0, 1e-9);
    EXPECT_NEAR(stats.Percentile(1.0), 100.0, 1e-9);  // the rank stays inside the frames
}

TEST(FrameStats, OutOfRangeTimesLandInTheEdgeBins) {
    FrameStats stats;
    for (double ms : {-3.0, 0.0, 1e9}) stats.Record(ms);
    EXPECT_NEAR(stats.Percentile(0.0), FrameStats::kBinMs, 1e-12);
    EXPECT_NEAR(stats.Percentile(0.5), FrameStats::kBinMs, 1e-12);
    EXPECT_NEAR(stats.Percentile(0.99), FrameStats::kBins * FrameStats::kBinMs, 1e-9);
}

TEST(FrameStats, SummaryIsTheLineTheBrowserTestReads) {
    FrameStats stats;
    for (int i = 0; i < 99; ++i) stats.Record(1.234);
    stats.Record(8.805);
    EXPECT_EQ(stats.Summary(), "Frame work: p50 1.24 ms, p99 8.81 ms over 100 frames");
}

}  // namespace
