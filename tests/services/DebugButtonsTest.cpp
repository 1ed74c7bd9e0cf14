// The debug buttons exist only with the debug switch on; each calls its
// operation, and wiping the preferences takes every key at once.
#include <gtest/gtest.h>

#include "engine/core/Preferences.h"
#include "engine/ui/UIInput.h"
#include "foundation/Events/GameEventListener.h"
#include "services/Debug/DebugButtons.h"
#include "tests/support/TestGame.h"

namespace {

using Services::DebugButtons;

// The order matters: the second test taps the buttons in this sequence and expects the events in
// the same one.
const char* const kButtons[] = {"DebugClearPrefsButton", "DebugInterstitialButton", "DebugReadyRateButton",
                                "DebugShowRateButton"};

TEST(DebugButtons, WithoutTheSwitchNoButtonIsBuiltButTheCallbacksAre) {
    Testing::TestGame t;
    // The switch is static and has to be set before Build.
    DebugButtons::SetEnabled(false);
    auto* callbacks = DebugButtons::Build(t.scene());
    ASSERT_NE(callbacks, nullptr);
    t.Step();
    for (const char* name : kButtons) {
        EXPECT_EQ(t.scene().Find(name), nullptr) << name;
        // A button must be missing from the input's lookup as well as from the scene.
        EXPECT_EQ(Engine::UIInput::Get().FindButton(name), nullptr) << name;
    }
}

TEST(DebugButtons, WithTheSwitchEachButtonCallsItsOperation) {
    Testing::TestGame t;
    DebugButtons::SetEnabled(true);
    auto* callbacks = DebugButtons::Build(t.scene());
    // Switched off again at once so that later tests do not inherit it; the buttons already built
    // still answer the taps below.
    DebugButtons::SetEnabled(false);
    std::vector<std::string> heard;
    t.scene().BeginBuild();
    for (auto [field, entry] : {std::pair{&Services::AppDebugButtonCallbacks::_showInterstitialGE, "interstitial"},
                                std::pair{&Services::AppDebugButtonCallbacks::_readyRateGE, "ready rate"},
                                std::pair{&Services::AppDebugButtonCallbacks::_showRateGE, "show rate"}}) {
        // Each callback field gets its own event with a listener that logs a name, so a button
        // wired to the wrong event shows up as a wrong or misplaced entry.
        callbacks->*field = std::make_shared<Core::Events::GameEvent>();
        auto* l = t.scene().CreateObject(entry)->AddComponent<Core::Events::GameEventListener>();
        l->Event = callbacks->*field;
        // The name is copied into the closure because entry ends with the loop pass, while heard
        // is held by reference and outlives the taps.
        l->Response.Add([&heard, e = std::string(entry)] { heard.push_back(e); });
    }
    t.scene().EndBuild();
    t.Step();

    for (const char* key : {"TOS", "RATE", "NotifyPermission"}) Engine::Preferences::SetString(key, "x");
    Engine::Preferences::SetInt("RATEUS", 2);
    Engine::Preferences::Save();
    // The first tap wipes the preferences and logs nothing, which is why four taps leave three
    // entries in heard.
    for (const char* name : kButtons) ASSERT_TRUE(Engine::UIInput::Get().Tap(name)) << name;
    for (const char* key : {"TOS", "RATE", "RATEUS", "NotifyPermission"})
        EXPECT_FALSE(Engine::Preferences::HasKey(key)) << key;
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial", "ready rate", "show rate"}));
}

}  // namespace
