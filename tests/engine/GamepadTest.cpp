// Game controllers: seats in the order pads are plugged in, face buttons and
// triggers holding the seat's button, Start, the D-pad and A in menus, and
// pads pulled out. The first tests feed the pads' events directly; the last
// drives SDL's virtual joystick through a window game's event pump.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/core/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "tests/support/TestGame.h"

using namespace Engine;

namespace {

// A round's screen: Blue's and Red's hold buttons and a pause button that
// Start presses, plus a menu button that stays off until a test needs it.
struct PadFixture : ::testing::Test {
    Testing::LogRecorder log;
    Testing::TestGame t;
    UIButton *blue = nullptr, *red = nullptr, *pause = nullptr, *menuA = nullptr, *menuB = nullptr;
    std::vector<std::string> heard;
    std::vector<int> lost;

    void SetUp() override {
        auto* canvas = t.scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Stretch();
        blue = Make(canvas, "Blue", {1100, 600});
        blue->playerPad = 0;
        red = Make(canvas, "Red", {180, 600});
        red->playerPad = 1;
        pause = Make(canvas, "Pause", {640, 60});
        pause->padStart = true;
        menuA = Make(canvas, "MenuA", {640, 300});
        menuB = Make(canvas, "MenuB", {640, 450});
        menuA->Object().SetActive(false);
        menuB->Object().SetActive(false);
        t.Step();
        Gamepads::Get().PlayerPadLost += [this](int seat, const std::string&) { lost.push_back(seat); };
    }
    UIButton* Make(SceneObject* parent, const std::string& name, Vec2 middle) {
        auto* o = t.scene().CreateObject(name, parent);
        o->AddComponent<RectTransform>()->Place({0, 0}, {160, 100}, middle);
        o->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
        auto* b = o->AddComponent<UIButton>();
        b->OnPress += [this, name] { heard.push_back(name + " press"); };
        b->OnRelease += [this, name] { heard.push_back(name + " release"); };
        b->OnClick += [this, name] { heard.push_back(name + " click"); };
        return b;
    }
    // Menus: the round's buttons go, two menu buttons come.
    void ToMenu() {
        for (auto* b : {blue, red, pause}) b->Object().SetActive(false);
        menuA->Object().SetActive(true);
        menuB->Object().SetActive(true);
        t.Step();
    }
    Gamepads& pads() { return Gamepads::Get(); }
};

}  // namespace

TEST_F(PadFixture, TheFirstPadIsBlueTheSecondRedAndAThirdOnlyNavigates) {
    pads().Attach(10, "Pad One");
    pads().Attach(11, "Pad Two");
    pads().Attach(12, "Pad Three");
    EXPECT_EQ(pads().SeatOf(10), 0);
    EXPECT_EQ(pads().SeatOf(11), 1);
    EXPECT_EQ(pads().SeatOf(12), -1);
    EXPECT_TRUE(log.Contains("Gamepad connected: Pad One as Blue"));
    EXPECT_TRUE(log.Contains("Gamepad connected: Pad Two as Red"));
    EXPECT_TRUE(log.Contains("Gamepad connected: Pad Three (both seats taken: menus only)"));

    pads().Press(12, PadButton::A, true);
    EXPECT_TRUE(heard.empty()) << "a pad with no seat holds no player's button";
    pads().Press(12, PadButton::A, false);

    // Blue's pad leaves and comes back: it takes the seat it left, not Red's.
    pads().Detach(10);
    EXPECT_TRUE(log.Contains("Gamepad disconnected: Pad One as Blue"));
    EXPECT_EQ(pads().SeatOf(11), 1);
    pads().Attach(13, "Pad One");
    EXPECT_EQ(pads().SeatOf(13), 0);
    EXPECT_EQ(pads().Count(), 3);
}

TEST_F(PadFixture, EveryFaceButtonAndTriggerHoldsThatSeatsButtonLikeItsKey) {
    pads().Attach(10, "Pad One");
    pads().Attach(11, "Pad Two");
    struct Case {
        int pad;
        PadButton button;
        UIButton* holds;
        const char* name;
    };
    const Case cases[] = {
        {10, PadButton::A, blue, "Blue"},           {10, PadButton::B, blue, "Blue"},
        {10, PadButton::X, blue, "Blue"},           {10, PadButton::Y, blue, "Blue"},
        {10, PadButton::LeftTrigger, blue, "Blue"}, {11, PadButton::RightTrigger, red, "Red"},
        {11, PadButton::A, red, "Red"},             {11, PadButton::Y, red, "Red"},
    };
    for (const auto& c : cases) {
        heard.clear();
        const bool trigger = c.button == PadButton::LeftTrigger || c.button == PadButton::RightTrigger;
        const int axis = c.button == PadButton::LeftTrigger ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        if (trigger) pads().Axis(c.pad, axis, Gamepads::kTriggerDown + 100);
        else pads().Press(c.pad, c.button, true);
        EXPECT_TRUE(c.holds->IsPressed()) << c.name << " " << static_cast<int>(c.button);
        if (trigger) pads().Axis(c.pad, axis, 0);
        else pads().Press(c.pad, c.button, false);
        const std::string n = c.name;
        EXPECT_EQ(heard, (std::vector<std::string>{n + " press", n + " release", n + " click"}))
            << static_cast<int>(c.button);
    }

    // Two buttons of one pad make one press, released by the last; a trigger
    // between its two thresholds changes nothing.
    heard.clear();
    pads().Press(10, PadButton::A, true);
    pads().Axis(10, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Gamepads::kTriggerDown);
    pads().Axis(10, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, (Gamepads::kTriggerDown + Gamepads::kTriggerUp) / 2);
    pads().Press(10, PadButton::A, false);
    EXPECT_TRUE(blue->IsPressed()) << "the trigger still holds it";
    pads().Axis(10, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Gamepads::kTriggerUp - 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Blue press", "Blue release", "Blue click"}));

    // Switched off, a pad holds nothing.
    UIInput::Get().controllerEnabled = false;
    pads().Press(10, PadButton::A, true);
    EXPECT_FALSE(blue->IsPressed());
}

TEST_F(PadFixture, StartPressesThePauseButtonAndInMenusTheDpadAndAMoveAndPress) {
    pads().Attach(10, "Pad One");
    pads().Press(10, PadButton::Start, true);
    pads().Press(10, PadButton::Start, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"Pause press", "Pause release", "Pause click"}));
    pads().Press(10, PadButton::DpadDown, true);
    EXPECT_FALSE(UIInput::Get().FocusRingShown()) << "no focus in a round";

    ToMenu();
    heard.clear();
    pads().Press(10, PadButton::DpadDown, true);  // brings the ring up on the first button
    EXPECT_TRUE(menuA->ShowsFocusRing());
    pads().Press(10, PadButton::DpadDown, true);
    EXPECT_TRUE(menuB->ShowsFocusRing());
    pads().Axis(10, SDL_CONTROLLER_AXIS_LEFTY, -30000);  // the stick up
    EXPECT_TRUE(menuA->ShowsFocusRing());
    pads().Axis(10, SDL_CONTROLLER_AXIS_LEFTY, 0);
    pads().Axis(10, SDL_CONTROLLER_AXIS_LEFTY, 30000);
    ASSERT_TRUE(menuB->ShowsFocusRing());
    pads().Press(10, PadButton::A, true);
    pads().Press(10, PadButton::A, false);
    pads().Press(10, PadButton::B, true);  // only A presses in menus
    pads().Press(10, PadButton::B, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"MenuB press", "MenuB release", "MenuB click"}));
}

TEST_F(PadFixture, APadPulledOutLetsGoAndAsksForAPauseOnlyWhileItsPlayerIsInARound) {
    pads().Attach(10, "Pad One");
    pads().Attach(11, "Pad Two");
    pads().Press(10, PadButton::A, true);
    ASSERT_TRUE(blue->IsPressed());
    pads().Detach(10);
    EXPECT_FALSE(blue->IsPressed());
    EXPECT_EQ(heard, (std::vector<std::string>{"Blue press", "Blue release"})) << "let go, without a click";
    EXPECT_EQ(lost, std::vector<int>{0});

    // Red is not playing (its button is off, as in a one-player game): no pause.
    red->Object().SetActive(false);
    pads().Detach(11);
    EXPECT_EQ(lost, std::vector<int>{0});
    // Nor at the menus.
    pads().Attach(12, "Pad Three");
    ToMenu();
    pads().Detach(12);
    EXPECT_EQ(lost, std::vector<int>{0});
    EXPECT_EQ(pads().Count(), 0);
}

TEST(GamepadDevices, AVirtualPadPluggedIntoAWindowGameSeatsPressesAndLeaves) {
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SDL drops pad input while no window of the game has keyboard focus, and
    // an offscreen window never gets it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Testing::LogRecorder log;
    GameConfig config;
    config.backend = RenderBackend::Window;
    config.virtualClock = true;
    Game game(config);
    Engine::InstallDisplay(game);
    UIButton* blue = nullptr;
    game.RegisterScene("Round", [&](Scene& s) {
        auto* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Stretch();
        auto* o = s.CreateObject("Blue", canvas);
        o->AddComponent<RectTransform>()->Place({1, 1}, {200, 200});
        blue = o->AddComponent<UIButton>();
        blue->playerPad = 0;
    });
    game.LoadSceneNow("Round");
    game.Step();

    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(device);  // to move its buttons
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    game.StepFrames(2);
    ASSERT_TRUE(log.Contains("Gamepad connected: Test Pad as Blue"));

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, 1);
    game.StepFrames(2);
    EXPECT_TRUE(blue->IsPressed());
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, 0);
    game.StepFrames(2);
    EXPECT_FALSE(blue->IsPressed());
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    game.StepFrames(2);
    EXPECT_TRUE(blue->IsPressed()) << "a trigger pulled all the way";

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    game.StepFrames(2);
    EXPECT_TRUE(log.Contains("Gamepad disconnected: Test Pad as Blue"));
    EXPECT_FALSE(blue->IsPressed());
}
