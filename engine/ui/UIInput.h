// The UI input receiver: turns the frame's mouse, touch and keyboard events
// (and scripted taps) into presses, releases and clicks of UIButtons. Each
// kind of input can be switched off; while it is off its events reach no
// button at all.
//
// Every holder is tied to the button it went down on until it lets go: the
// mouse, each finger by its id, each shortcut key, each scripted press. So
// two players can hold their own buttons at the same time. A finger that
// slides off its button lets go of it there, without a click.
//
// Script verbs (registered with InputScript):
//   <ms> tap <ButtonName>       press, release and click
//   <ms> press <ButtonName>     hold until...
//   <ms> release <ButtonName>   ...this lets go (and clicks)
// Scripted taps count as touch input. A name with no active button is logged.
//
// Focus (see UIFocus for where it goes):
//   | input                     | does                                                  |
//   |---------------------------|-------------------------------------------------------|
//   | Tab / Shift+Tab           | next / previous button                                |
//   | arrow keys, D-pad, stick  | the nearest button that way                           |
//   | Enter, Space              | presses the focused button while the ring shows, else |
//   |                           | the button with that shortcut (the screen's default)  |
//   | a pad's A                 | presses the focused button                            |
//   | Escape                    | its shortcut: the screen's back or close button       |
//   | mouse moves or clicks     | hides the ring; the button under it is hovered        |
// The ring shows from the first focus key or pad move (that first one only
// brings it up on the current button) until the mouse is used.
//
// In a round (a seat's hold button listens) focus rests: no ring, Tab and
// the arrows do nothing, and Enter / Space / A press nothing by focus. The
// round is played with the hold keys, the pads' face buttons and triggers,
// and paused with Escape / P or Start; a stray Enter or Space from a player
// mashing keys must neither pause nor press a player's button for them.
//
// Pads (see Gamepads): a pad with a seat holds that seat's hold button
// (UIButton::playerPad) with any face button or trigger while one listens;
// Start presses the top listening button marked padStart. A pad pulled out
// lets go of everything it held.
//
// Every press a button heard ends with its release, without a click, however
// the hold ends: lifted while the button is hidden, switched off or covered,
// or while that kind of input is off; a pad pulled out; a finger lifted
// outside the window; the window losing focus (which lets go of everything).
//
// A shortcut key pressed while the keyboard is off (a screen still coming
// in) is kept: when the keys come back on within kKeyBufferMs of real time it
// goes to the button that answers to it then, as a tap if it was let go
// meanwhile. Only the last such press is kept; the focus keys (Tab, the
// arrows, Enter, Space) are not kept.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Game.h"
#include "engine/core/Input.h"
#include "engine/input/UIFocus.h"
#include "engine/window/DesktopWindow.h"

namespace Engine {

class UIButton;

class UIInput : public FrameSystem, private FocusSpace {
public:
    UIInput();
    ~UIInput() override;
    UIInput(const UIInput&) = delete;
    UIInput& operator=(const UIInput&) = delete;

    // The receiver of the current game (created on first use).
    static UIInput& Get();
    // Makes "tap", "press" and "release" known to input scripts (idempotent).
    static void RegisterScriptVerbs();

    bool mouseEnabled = true;
    bool touchEnabled = true;
    bool keyboardEnabled = true;
    bool controllerEnabled = true;  // game controllers (Gamepads)
    void SetAllEnabled(bool enabled);
    // How long a key pressed while the keyboard is off waits for it to come back on.
    static constexpr int64_t kKeyBufferMs = 1500;

    // Every holder lets go: the buttons they held are released, none clicked.
    void LetGoOfAll();

    // As a finger would (honours touchEnabled); false when no active button has that name.
    bool Tap(const std::string& buttonName);
    bool Press(const std::string& buttonName);
    bool Release(const std::string& buttonName);

    // Buttons register while active.
    void Add(UIButton* button);
    void Remove(UIButton* button);
    // The active button with that object name that lies on top, or null.
    UIButton* FindButton(const std::string& buttonName) const;
    // The button under a point in reference coordinates, or null.
    UIButton* HitTest(Vec2 point) const;
    // The listening hold button of a pad seat, or null (no round for that seat).
    UIButton* HoldButtonOf(int seat) const;

    // Where Enter, Space or a pad's A would go by focus now (null in a round
    // or when no button can take focus), and whether its ring shows.
    UIButton* FocusedButton();
    // The buttons focus can go to now, in reading order (none in a round).
    const std::vector<UIButton*>& FocusCandidates();
    bool FocusRingShown() const { return _ringOn.Get() != nullptr; }
    UIButton* HoveredButton() const { return _hovered.Get(); }

    void AfterUpdate() override;
    void OnSceneUnload() override;

private:
    void OnEvent(const InputEvent& e);
    void onKeyDown(const InputEvent& e);
    void onPad(const InputEvent& e);
    void onPointer(const InputEvent& e);
    void onFingerMove(const InputEvent& e);
    // Moves focus (or only brings up the ring); false in a round.
    bool moveFocus(FocusMove move);
    // Offers focus the buttons that can take it now; true (and none) in a round.
    bool collectFocus();
    Vec2 MiddleOf(const Component& button) const override;
    bool IsDefault(const Component& button) const override;
    bool Listens(const Component& button) const override;
    // Who holds a button down: the mouse, a finger, a key, a pad's button or a scripted press.
    enum class HolderKind : uint8_t { Mouse, Finger, Key, Pad, Script };
    struct Holder {
        HolderKind kind = HolderKind::Mouse;
        int64_t id = 0;           // finger id, key code or pad number
        int padButton = 0;        // with a pad: which of its buttons
        std::string_view script;  // a scripted press: the button's name
    };
    struct Held {
        HolderKind kind = HolderKind::Mouse;
        int64_t id = 0;
        int padButton = 0;
        std::string script;
        Ref<UIButton> button;
    };
    static Holder PadHolder(const InputEvent& e);

    // Ends a holder's hold: the release always, the click only when asked and heard.
    void letGo(const Holder& holder, bool heard, bool click);
    void windowChanged(WindowEvent event);
    void bufferKey(SDL_Keycode key);
    void replayBufferedKey();
    // Puts the ring and the hover light on the buttons that have them now.
    void decorate();
    void Down(const Holder& holder, UIButton* button);
    void Up(const Holder& holder, bool clickIfOver, Vec2 point, bool deliver);
    // The slot of a holder that is down, or _heldCount.
    size_t findHeld(const Holder& holder) const;
    // Ends a holder's hold and gives the button it held (null if that is gone).
    UIButton* takeHeld(size_t slot);
    static bool OnTop(const UIButton* a, const UIButton* b);

    int _listener = 0;
    std::vector<Ref<UIButton>> _buttons;
    // The holders down now are the first _heldCount slots (in no particular
    // order). The slots past them are kept with their room, so a press
    // allocates nothing.
    std::vector<Held> _held;
    size_t _heldCount = 0;
    UIFocus _focus{*this};
    std::vector<UIButton*> _focusCandidates;  // the candidates as buttons (kept, so asking allocates nothing)
    bool _ringWanted = false;     // keyboard or pad moved focus since the mouse was last used
    bool _pointerSeen = false;
    Vec2 _pointer{};
    Ref<UIButton> _ringOn, _hovered;
    DesktopWindow* _window = nullptr;
    SDL_Keycode _bufferedKey = SDLK_UNKNOWN;  // a press kept while the keyboard is off
    int64_t _bufferedAtMs = 0;
};

}  // namespace Engine
