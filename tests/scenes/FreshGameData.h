// Test fixture for runs of the real game scene: a preferences store of its
// own in a fresh folder, and the onboarding's system dialogs answered by the
// platform settings (allow, agree), so a run goes straight to the menu.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Preferences.h"
#include "platform/PlatformSettings.h"

namespace Testing {

class FreshGameData : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("gf-game-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_dir);
        Engine::Preferences::Open((_dir / "prefs.sqlite").string());
        Platform::PlatformSettings answered;
        answered.permission = "allow";
        answered.consent = "agree";
        Platform::PlatformSettings::Set(answered);
    }
    void TearDown() override {
        Platform::PlatformSettings::Set({});
        Engine::Preferences::Close();
        std::filesystem::remove_all(_dir);
    }

    std::filesystem::path _dir;
};

}  // namespace Testing
