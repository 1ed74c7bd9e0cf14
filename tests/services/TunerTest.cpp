// The tuner starts at the end of the frame its channel is heard in, logs the
// code it got, and adds one more upload-log handler per start.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/Tuning/DesktopTuner.h"
#include "platform/Tuning/ScriptedTuner.h"
#include "services/Tuning/AndroidTuner.h"
#include "tests/support/TestGame.h"

namespace {

using Platform::Tuning::TuningErrorCode;

long Count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

TEST(AndroidTuner, EachStartLogsItsCodeAtTheEndOfTheFrameAndAddsAnUploadHandler) {
    Testing::TestGame t;
    Testing::LogRecorder log;
    auto scripted = std::make_shared<Platform::Tuning::ScriptedTuner>();
    scripted->codes = {TuningErrorCode::Ok, TuningErrorCode::AlreadyInitialized};
    auto* tuner = t.scene().CreateObject("AndroidTuner")->AddComponent<Services::AndroidTuner>();
    tuner->tuner = scripted;

    tuner->StartCallback();
    EXPECT_EQ(scripted->starts, 0);
    t.Step();
    EXPECT_EQ(scripted->starts, 1);
    EXPECT_EQ(Count(log.infos, "Tuner started with code: Ok"), 1);
    scripted->Upload("first");
    EXPECT_EQ(Count(log.infos, "Telemetry uploaded with request name: first"), 1);

    tuner->StartCallback();
    t.Step();
    EXPECT_EQ(Count(log.infos, "Tuner started with code: AlreadyInitialized"), 1);
    scripted->Upload("second");
    // A second start keeps one handler: each upload is logged once, not once per start.
    EXPECT_EQ(Count(log.infos, "Telemetry uploaded with request name: second"), 1);

    tuner->DestroyObject();  // the tuner outlives it: its handlers go with it
    t.Step();
    EXPECT_EQ(scripted->OnReceiveUploadLog.Count(), 0u);
}

TEST(AndroidTuner, TheDesktopTunerIsCreatedWithTheComponentAndUploadsEveryMinuteOnceStarted) {
    Testing::TestGame t;
    Testing::LogRecorder log;
    auto* tuner = t.scene().CreateObject("AndroidTuner")->AddComponent<Services::AndroidTuner>();
    ASSERT_TRUE(tuner->tuner);
    tuner->StartCallback();
    t.StepGameMs(Platform::Tuning::DesktopTuner::kUploadIntervalMs * 2 + 100);
    EXPECT_EQ(Count(log.infos, "Tuner started with code: Ok"), 1);
    EXPECT_EQ(Count(log.infos, "Telemetry uploaded with request name: desktop-telemetry-1"), 1);
    EXPECT_EQ(Count(log.infos, "Telemetry uploaded with request name: desktop-telemetry-2"), 1);
}

}  // namespace
