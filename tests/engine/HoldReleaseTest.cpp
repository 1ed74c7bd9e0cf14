// A press a button heard always ends with its release, however the hold
// ends: lifted while the button is hidden and input is off (a pause), the
// window losing focus, the pad pulled out. Never with a click, and the
// button takes a fresh press afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/window/DesktopWindow.h"
#include "engine/core/Game.h"
#include "engine/input/Gamepad.h"
#include "engine/core/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "tests/support/TestGame.h"

using namespace Engine;

namespace {

constexpr int kPad = 7;
const Vec2 kOutside{-40, 900};  // a lift outside the window

struct HoldFixture : ::testing::Test {
    Testing::TestGame t;
    UIButton* blue = nullptr;
    std::vector<std::string> heard;

    void SetUp() override {
        auto* canvas = t.scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Stretch();
        auto* o = t.scene().CreateObject("Blue", canvas);
        o->AddComponent<RectTransform>()->Place({1, 1}, {200, 200});
        blue = o->AddComponent<UIButton>();
        blue->shortcutKeys = {SDLK_l};
        blue->playerPad = 0;
        blue->OnPress += [this] { heard.push_back("press"); };
        blue->OnRelease += [this] { heard.push_back("release"); };
        blue->OnClick += [this] { heard.push_back("click"); };
        Gamepads::Get().Attach(kPad, "Test pad");
        t.Step();
    }
    void TearDown() override { Gamepads::Get().Detach(kPad); }

    Vec2 Middle() const {
        const Rect r = blue->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    static void Deliver(InputEventType type, Vec2 at = {}, SDL_Keycode key = SDLK_UNKNOWN) {
        InputEvent e;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        e.finger = 4;
        e.key = key;
        Input::Deliver(e);
    }
};

struct Holder {
    const char* name;
    std::function<void(HoldFixture&)> down;
    std::function<void(HoldFixture&, Vec2 at)> up;
};

struct Interruption {
    const char* name;
    std::function<void(HoldFixture&)> start;  // while held
    std::function<void(HoldFixture&)> end;    // after the hold has ended
};

TEST_F(HoldFixture, EveryHeardPressEndsWithOneReleaseAndNoClickHoweverTheHoldEnds) {
    const Holder holders[] = {
        {"key", [](HoldFixture&) { Deliver(InputEventType::KeyDown, {}, SDLK_l); },
         [](HoldFixture&, Vec2) { Deliver(InputEventType::KeyUp, {}, SDLK_l); }},
        {"mouse", [](HoldFixture& f) { Deliver(InputEventType::PointerDown, f.Middle()); },
         [](HoldFixture&, Vec2 at) { Deliver(InputEventType::PointerUp, at); }},
        {"finger", [](HoldFixture& f) { Deliver(InputEventType::FingerDown, f.Middle()); },
         [](HoldFixture&, Vec2 at) { Deliver(InputEventType::FingerUp, at); }},
        {"pad button", [](HoldFixture&) { Gamepads::Get().Press(kPad, PadButton::A, true); },
         [](HoldFixture&, Vec2) { Gamepads::Get().Press(kPad, PadButton::A, false); }},
    };
    // A pause hides the button and switches every kind of input off.
    auto pause = [](HoldFixture& f) {
        UIInput::Get().SetAllEnabled(false);
        f.blue->Object().SetActive(false);
    };
    auto resume = [](HoldFixture& f) {
        f.blue->Object().SetActive(true);
        UIInput::Get().SetAllEnabled(true);
    };
    const Interruption interruptions[] = {
        {"pause", pause, resume},
        {"focus loss", [](HoldFixture&) { Engine::GetWindow().Changed(WindowEvent::FocusLost); },
         [](HoldFixture&) { Engine::GetWindow().Changed(WindowEvent::FocusGained); }},
        // The game pauses when a seated pad goes.
        {"pad removed",
         [pause](HoldFixture& f) {
             Gamepads::Get().Detach(kPad);
             pause(f);
         },
         [resume](HoldFixture& f) {
             resume(f);
             Gamepads::Get().Attach(kPad, "Test pad");
         }},
    };
    for (const Interruption& in : interruptions)
        for (const Holder& h : holders) {
            SCOPED_TRACE(std::string(in.name) + " x " + h.name);
            heard.clear();
            h.down(*this);
            in.start(*this);
            h.up(*this, kOutside);  // the hold ends (a pulled-out pad's has already)
            in.end(*this);
            EXPECT_EQ(heard, (std::vector<std::string>{"press", "release"}));
            EXPECT_FALSE(blue->IsPressed());
            // Nothing is left holding it: the next press and lift are heard whole.
            heard.clear();
            h.down(*this);
            h.up(*this, Middle());
            EXPECT_EQ(heard, (std::vector<std::string>{"press", "release", "click"}));
        }
}

// A hold that lasts through the pause is still one press: its lift after the
// resume releases (and clicks, being over the button), and a second holder
// joining meanwhile does not press again.
TEST_F(HoldFixture, AHoldThatOutlastsThePauseIsStillOnePress) {
    Deliver(InputEventType::KeyDown, {}, SDLK_l);
    UIInput::Get().SetAllEnabled(false);
    blue->Object().SetActive(false);
    blue->Object().SetActive(true);
    UIInput::Get().SetAllEnabled(true);
    EXPECT_TRUE(blue->IsPressed());
    Deliver(InputEventType::FingerDown, Middle());
    Deliver(InputEventType::KeyUp, {}, SDLK_l);
    EXPECT_TRUE(blue->IsPressed());
    Deliver(InputEventType::FingerUp, Middle());
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "release", "click"}));
}

// A key pressed while the keyboard is off, for a button on screen, is acted
// on when the keys come back on (a tap if let go meanwhile); one pressed
// too long before, or that no button answers, is not.
TEST_F(HoldFixture, AKeyPressedWhileKeysAreOffIsActedOnWhenTheyComeBackOn) {
    auto& ui = UIInput::Get();
    struct Case {
        const char* name;
        SDL_Keycode key;
        bool letGoBeforeOn;
        int64_t waitMs;
        std::vector<std::string> whenOn;
    };
    const Case cases[] = {
        {"tapped while off", SDLK_l, true, 500, {"press", "release", "click"}},
        {"still held", SDLK_l, false, 500, {"press"}},
        {"too long ago", SDLK_l, true, UIInput::kKeyBufferMs + 200, {}},
        {"no button answers", SDLK_x, true, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        ui.keyboardEnabled = false;
        Deliver(InputEventType::KeyDown, {}, c.key);
        if (c.letGoBeforeOn) Deliver(InputEventType::KeyUp, {}, c.key);
        t.StepGameMs(c.waitMs);
        EXPECT_TRUE(heard.empty());
        ui.keyboardEnabled = true;
        t.Step();
        EXPECT_EQ(heard, c.whenOn);
        if (!c.letGoBeforeOn) {
            Deliver(InputEventType::KeyUp, {}, c.key);
            EXPECT_EQ(heard, (std::vector<std::string>{"press", "release", "click"}));
        }
        EXPECT_FALSE(blue->IsPressed());
    }
}

}  // namespace
