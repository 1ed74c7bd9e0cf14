// The in-game system dialog: chosen by pointer, touch and keys; while it
// shows, the game's own buttons hear nothing, even with the UI switched off
// for the game beforehand.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/core/Game.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIInput.h"
#include "platform/Dialogs/SystemDialog.h"
#include "tests/support/TestGame.h"

namespace {

using namespace Engine;
using Platform::SystemDialog;

// Drives the dialog the way a player would. Post hands one event to the game and steps a frame,
// and Click and Key build a press and a release out of it. SetUp lays a button across the whole
// screen, so input that gets past a dialog shows up in gameClicks, while the callback passed by
// Show records the chosen index and how often it was called.
class Dialog : public ::testing::Test {
protected:
    Testing::TestGame t;
    UIButton* game = nullptr;  // a game button under the dialog, covering the screen
    int gameClicks = 0;
    std::optional<int> chosen;
    int calls = 0;

    void SetUp() override {
        auto* o = t.scene().CreateObject("GameCanvas");
        o->AddComponent<Canvas>();
        o->AddComponent<RectTransform>()->Stretch();
        auto* b = t.scene().CreateObject("GameButton", o);
        b->AddComponent<RectTransform>()->Stretch();
        game = b->AddComponent<UIButton>();
        // Return also picks the dialog's first button, so an Enter heard by both would be counted
        // here. L is a key the dialog gives no answer to.
        game->shortcutKeys = {SDLK_l, SDLK_RETURN};
        game->OnClick += [this] { ++gameClicks; };
        t.Step();
    }

    SystemDialog* Show(int buttons = 2) {
        Platform::SystemDialogContent content{"Allow Grapple Fiesta to send you notifications?", "Line one\nLine two",
                                              {{"PermissionAllowButton", "Allow"}, {"PermissionDenyButton", "Don't allow"}}};
        // With 1 the deny entry is dropped and allow, index 0, is the sole answer left.
        content.buttons.resize(buttons);
        return SystemDialog::Show(t.scene(), content, [this](int c) {
            chosen = c;
            ++calls;
        });
    }

    void Post(InputEventType type, float x = 0, float y = 0, SDL_Keycode key = SDLK_UNKNOWN) {
        InputEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.key = key;
        e.finger = 3;
        t.game().PostInput(e);
        // Stepping after each event puts a press and its release in separate frames.
        t.Step();
    }
    void Click(Vec2 at, bool finger = false) {
        Post(finger ? InputEventType::FingerDown : InputEventType::PointerDown, at.x, at.y);
        Post(finger ? InputEventType::FingerUp : InputEventType::PointerUp, at.x, at.y);
    }
    void Key(SDL_Keycode key) {
        Post(InputEventType::KeyDown, 0, 0, key);
        Post(InputEventType::KeyUp, 0, 0, key);
    }
    // The named button must be up: FindButton gives null for a name it does not find, and the
    // result is used directly.
    static Vec2 CentreOf(const std::string& name) {
        const Rect r = UIInput::Get().FindButton(name)->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};

TEST_F(Dialog, EachInputChoosesItsButtonOnceAndTheDialogGoes) {
    struct Case {
        const char* how;
        int buttons;
        int expected;
    } cases[] = {{"mouse on allow", 2, 0}, {"finger on deny", 2, 1}, {"enter", 2, 0},
                 {"keypad enter", 2, 0},   {"escape", 2, 1},         {"escape, one button", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The cases share one fixture, so the last answer has to be cleared. Enter and keypad
        // enter both expect 0, and a leftover 0 would let the second pass unheard.
        chosen.reset();
        calls = 0;
        Show(c.buttons);
        t.Step();
        const std::string how = c.how;
        if (how == "mouse on allow") Click(CentreOf("PermissionAllowButton"));
        else if (how == "finger on deny") Click(CentreOf("PermissionDenyButton"), true);
        else if (how == "enter") Key(SDLK_RETURN);
        else if (how == "keypad enter") Key(SDLK_KP_ENTER);
        else Key(SDLK_ESCAPE);
        // Escape takes the last button: index 1 of two, index 0 when there is just one.
        EXPECT_EQ(chosen, c.expected);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(SystemDialog::Showing(t.scene()), nullptr);
        EXPECT_EQ(UIInput::Get().FindButton("PermissionAllowButton"), nullptr);
        // The dialog must stop counting as showing right after the choice, but its scene object is
        // given one more frame to disappear.
        t.Step();
        EXPECT_EQ(t.scene().Find(SystemDialog::kObjectName), nullptr);
    }
    EXPECT_EQ(gameClicks, 0);
}

TEST_F(Dialog, WhileItShowsTheGameHearsNothingAndItsSwitchIsPutBackAfterwards) {
    // Everything is off before the dialog opens, so its buttons must work regardless, and closing
    // it must bring back "off" rather than simply switch all input on.
    UIInput::Get().SetAllEnabled(false);  // the game's screens are not clickable now
    auto* dialog = Show();
    t.Step();
    Click({20, 20});                   // the backdrop, beside the card
    Click({20, 700}, true);
    Key(SDLK_l);                       // the game button's own key
    auto* late = t.scene().CreateObject("LateButton")->AddComponent<UIButton>();
    late->shortcutKeys = {SDLK_s};     // a button that came up while the dialog shows
    int lateClicks = 0;
    late->OnClick += [&lateClicks] { ++lateClicks; };
    t.Step();
    Key(SDLK_s);
    EXPECT_EQ(gameClicks, 0);
    EXPECT_EQ(lateClicks, 0);
    EXPECT_FALSE(chosen);
    EXPECT_EQ(SystemDialog::Showing(t.scene()), dialog);

    Click(CentreOf("PermissionDenyButton"));
    EXPECT_EQ(chosen, 1);
    const UIInput& input = UIInput::Get();
    // One flag left on is enough to fail this.
    EXPECT_FALSE(input.mouseEnabled || input.touchEnabled || input.keyboardEnabled || input.controllerEnabled);

    UIInput::Get().SetAllEnabled(true);
    Key(SDLK_l);  // the game hears its key again once the dialog is gone
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(Dialog, ASecondDialogLiesOnTopAndTakesTheKeysFirst) {
    std::optional<int> first;
    // No step runs between the two calls, so the order of showing alone decides which dialog is on
    // top.
    SystemDialog::Show(t.scene(), {"First", "", {{"A", "A"}, {"B", "B"}}}, [&first](int c) { first = c; });
    auto* second = Show();
    EXPECT_EQ(SystemDialog::Showing(t.scene()), second);
    Key(SDLK_RETURN);
    EXPECT_EQ(chosen, 0);
    EXPECT_FALSE(first);
    // Return closed the second dialog, so Escape now reaches the first and picks its last button,
    // B, index 1.
    Key(SDLK_ESCAPE);
    EXPECT_EQ(first, 1);
    // A dialog without buttons could not be answered, so Show refuses an empty list.
    EXPECT_THROW(SystemDialog::Show(t.scene(), {"None", "", {}}, nullptr), std::invalid_argument);
}

}  // namespace
