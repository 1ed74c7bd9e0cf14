#include "engine/ui/UIInput.h"

#include <algorithm>

#include "engine/input/Gamepad.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"

namespace Engine {
namespace {
// Registered before main() runs, so scripts given on the command line can use them.
const bool g_verbsRegistered = (UIInput::RegisterScriptVerbs(), true);

int CanvasOrder(const UIButton* b) {
    const Canvas* c = Canvas::Of(b->Object());
    return c ? c->sortingOrder : 0;
}
}  // namespace

UIInput::UIInput() {
    _held.resize(8);  // the mouse, a few fingers and keys, two pads' buttons
    _listener = Input::AddListener([this](const InputEvent& e) { OnEvent(e); });
    // A window game reads the pads plugged in; a headless one stays the same on every machine.
    if (Game::HasCurrent() && Game::Current().Config().backend == RenderBackend::Window)
        Gamepads::Get().OpenSubsystem();
    // A window that loses focus hears no more lifts: whatever is held lets go then.
    if (Game::HasCurrent()) {
        _window = Game::Current().FindSystem<DesktopWindow>();
        if (_window) _window->Changed += Bind(this, &UIInput::windowChanged);
    }
}
UIInput::~UIInput() {
    Input::RemoveListener(_listener);
    if (_window) _window->Changed -= Bind(this, &UIInput::windowChanged);
}

UIInput& UIInput::Get() { return Game::Current().GetOrAddSystem<UIInput>(); }

// A button is in the receiver's list while active (the receiver comes to be
// with the first one). Defined here, beside the list, so UIButton's sources
// need not include the receiver.
void UIButton::OnEnable() { UIInput::Get().Add(this); }

// Its holders stay with it: each one's release still comes when it lets go.
void UIButton::OnDisable() {
    _ring = _hovered = false;
    if (Game::HasCurrent()) UIInput::Get().Remove(this);
}

void UIInput::RegisterScriptVerbs() {
    (void)g_verbsRegistered;
    for (const char* verb : {"tap", "press", "release"}) InputScript::RegisterVerb(verb, 1, 1);
}

void UIInput::SetAllEnabled(bool enabled) { mouseEnabled = touchEnabled = keyboardEnabled = controllerEnabled = enabled; }

void UIInput::Add(UIButton* button) {
    for (auto& b : _buttons)
        if (b.Get() == button) return;
    _buttons.emplace_back(button);
}

// Its holders stay tied to it while it is away: each one's lift still
// releases it, so whoever heard the press hears the release.
void UIInput::Remove(UIButton* button) {
    std::erase_if(_buttons, [button](const Ref<UIButton>& b) { return b.Get() == button || b == nullptr; });
}

void UIInput::LetGoOfAll() {
    while (_heldCount > 0) {
        if (UIButton* b = takeHeld(_heldCount - 1)) b->Let(false);
    }
}

void UIInput::windowChanged(WindowEvent event) {
    if (event != WindowEvent::FocusLost) return;
    _bufferedKey = SDLK_UNKNOWN;
    LetGoOfAll();
}

void UIInput::OnSceneUnload() {
    _bufferedKey = SDLK_UNKNOWN;
    _buttons.clear();
    while (_heldCount > 0) takeHeld(_heldCount - 1);
    _focus.Clear();
    _ringOn = nullptr;
    _hovered = nullptr;
    SetAllEnabled(true);
}

bool UIInput::OnTop(const UIButton* a, const UIButton* b) {
    int ca = CanvasOrder(a), cb = CanvasOrder(b);
    return ca != cb ? ca > cb : a->Sequence() > b->Sequence();
}

UIButton* UIInput::HitTest(Vec2 point) const {
    UIButton* best = nullptr;
    for (auto& ref : _buttons) {
        UIButton* b = ref.Get();
        if (!b || !b->Hears()) continue;
        auto* rt = b->GetComponent<RectTransform>();
        if (!rt || !rt->ScreenRect().Contains(point)) continue;
        if (!best || OnTop(b, best)) best = b;
    }
    return best;
}

UIButton* UIInput::FindButton(const std::string& buttonName) const {
    UIButton* best = nullptr;
    for (auto& ref : _buttons) {
        UIButton* b = ref.Get();
        if (b && b->Hears() && b->Name() == buttonName && (!best || OnTop(b, best))) best = b;
    }
    return best;
}

UIButton* UIInput::HoldButtonOf(int seat) const {
    if (seat < 0) return nullptr;
    UIButton* best = nullptr;
    for (auto& ref : _buttons) {
        UIButton* b = ref.Get();
        if (b && b->playerPad == seat && b->Hears() && (!best || OnTop(b, best))) best = b;
    }
    return best;
}

namespace {
// A button fainter than this is taken as gone.
constexpr float kMinFocusAlpha = 0.1f;

bool OnScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= Canvas::kReferenceWidth && p.y <= Canvas::kReferenceHeight;
}
}  // namespace

bool UIInput::collectFocus() {
    _focus.ClearCandidates();
    for (const auto& ref : _buttons) {
        const UIButton* b = ref.Get();
        if (b && b->playerPad >= 0 && b->Hears()) return true;
    }
    for (const auto& ref : _buttons) {
        UIButton* b = ref.Get();
        if (!b || !b->Hears() || !b->focusable || !b->GetComponent<RectTransform>()) continue;
        // Shrunk or faded away by its show/hide animation: not on screen for the player.
        const UIPlacement p = b->GetComponent<RectTransform>()->Resolve();
        const Rect& r = p.rect;
        if (!(r.w > 1) || !(r.h > 1) || p.alpha < kMinFocusAlpha) continue;
        const Vec2 m{r.x + r.w / 2, r.y + r.h / 2};
        if (OnScreen(m) && HitTest(m) == b) _focus.Offer(b);
    }
    _focus.OrderCandidates();
    return false;
}

Vec2 UIInput::MiddleOf(const Component& button) const {
    const Rect r = button.GetComponent<RectTransform>()->ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

bool UIInput::IsDefault(const Component& button) const {
    const auto& keys = static_cast<const UIButton&>(button).shortcutKeys;
    return std::find(keys.begin(), keys.end(), SDLK_RETURN) != keys.end();
}

bool UIInput::Listens(const Component& button) const { return static_cast<const UIButton&>(button).Hears(); }

UIButton* UIInput::FocusedButton() {
    if (collectFocus()) return nullptr;
    return static_cast<UIButton*>(_focus.Settle());
}

const std::vector<UIButton*>& UIInput::FocusCandidates() {
    collectFocus();
    _focusCandidates.clear();
    for (Component* c : _focus.Candidates()) _focusCandidates.push_back(static_cast<UIButton*>(c));
    return _focusCandidates;
}

bool UIInput::moveFocus(FocusMove move) {
    if (collectFocus()) return false;
    // The first move only brings the ring up where focus is, so the player sees it before it goes anywhere.
    if (!_ringWanted || !FocusRingShown()) _focus.Settle();
    else _focus.Move(move);
    _ringWanted = true;
    decorate();
    return true;
}

void UIInput::decorate() {
    UIButton* ring = _ringWanted && (keyboardEnabled || controllerEnabled) ? FocusedButton() : nullptr;
    if (_ringOn.Get() != ring) {
        if (UIButton* old = _ringOn.Get()) old->_ring = false;
        _ringOn = ring;
        if (ring) ring->_ring = true;
    }
    UIButton* hover = _pointerSeen && mouseEnabled ? HitTest(_pointer) : nullptr;
    if (hover && !hover->focusable) hover = nullptr;  // a backdrop is no button to the player
    if (_hovered.Get() != hover) {
        if (UIButton* old = _hovered.Get()) old->_hovered = false;
        _hovered = hover;
        if (hover) hover->_hovered = true;
    }
}

void UIInput::AfterUpdate() {
    replayBufferedKey();
    decorate();
}

void UIInput::bufferKey(SDL_Keycode key) {
    // Focus keys pick by what is on screen, which is about to change; a
    // mashed Enter must not press the next screen's button.
    switch (key) {
        case SDLK_TAB:
        case SDLK_UP:
        case SDLK_DOWN:
        case SDLK_LEFT:
        case SDLK_RIGHT:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: return;
        default: break;
    }
    _bufferedKey = key;
    _bufferedAtMs = Time::RealTimeMs();
}

void UIInput::replayBufferedKey() {
    if (_bufferedKey == SDLK_UNKNOWN || !keyboardEnabled) return;
    const SDL_Keycode key = std::exchange(_bufferedKey, SDLK_UNKNOWN);
    if (Time::RealTimeMs() - _bufferedAtMs > kKeyBufferMs) return;
    InputEvent e;
    e.type = InputEventType::KeyDown;
    e.key = key;
    onKeyDown(e);
    // Let go already: the press was a tap. Still held: its own lift ends it.
    if (!Input::GetKey(key)) letGo(Holder{HolderKind::Key, key, 0, {}}, true, true);
}

size_t UIInput::findHeld(const Holder& holder) const {
    for (size_t i = 0; i < _heldCount; ++i) {
        const Held& h = _held[i];
        if (h.kind == holder.kind && h.id == holder.id && h.padButton == holder.padButton && h.script == holder.script)
            return i;
    }
    return _heldCount;
}

UIButton* UIInput::takeHeld(size_t slot) {
    UIButton* button = _held[slot].button.Get();
    _held[slot].button = nullptr;
    --_heldCount;
    std::swap(_held[slot], _held[_heldCount]);
    return button;
}

UIInput::Holder UIInput::PadHolder(const InputEvent& e) {
    return Holder{HolderKind::Pad, e.pad, static_cast<int>(e.padButton), {}};
}

void UIInput::Down(const Holder& holder, UIButton* button) {
    if (!button) return;
    // A holder that never saw its own "up" (the event was lost) lets go first.
    if (findHeld(holder) < _heldCount) Up(holder, false, {}, true);
    if (_heldCount == _held.size()) _held.emplace_back();
    Held& h = _held[_heldCount++];
    h.kind = holder.kind;
    h.id = holder.id;
    h.padButton = holder.padButton;
    h.script.assign(holder.script);
    h.button = Ref<UIButton>(button);
    button->Hold();
}

void UIInput::Up(const Holder& holder, bool clickIfOver, Vec2 point, bool deliver) {
    const size_t slot = findHeld(holder);
    if (slot == _heldCount) return;
    UIButton* button = takeHeld(slot);
    if (!button) return;
    // Unheard (its kind of input is off, or the button is away): a release
    // without a click, so the press still ends for whoever heard it.
    bool click = false;
    if (clickIfOver && deliver && button->Hears()) {
        auto* rt = button->GetComponent<RectTransform>();
        click = rt && rt->ScreenRect().Contains(point);
    }
    button->Let(click);
}

bool UIInput::Tap(const std::string& buttonName) {
    if (!Press(buttonName)) return false;
    return Release(buttonName);
}

bool UIInput::Press(const std::string& buttonName) {
    UIButton* b = FindButton(buttonName);
    if (!b) return false;
    if (touchEnabled) Down(Holder{HolderKind::Script, 0, 0, buttonName}, b);
    return true;
}

bool UIInput::Release(const std::string& buttonName) {
    const size_t slot = findHeld(Holder{HolderKind::Script, 0, 0, buttonName});
    if (slot == _heldCount) return FindButton(buttonName) != nullptr;
    if (UIButton* b = takeHeld(slot)) b->Let(touchEnabled && b->Hears());
    return true;
}

void UIInput::OnEvent(const InputEvent& e) {
    // Keys came back on since the last event: a press made while they were off goes first.
    replayBufferedKey();
    switch (e.type) {
        case InputEventType::PointerDown:
            onPointer(e);
            if (mouseEnabled) Down(Holder{}, HitTest({e.x, e.y}));
            break;
        case InputEventType::PointerUp:
            onPointer(e);
            Up(Holder{}, true, {e.x, e.y}, mouseEnabled);
            break;
        case InputEventType::PointerMove: onPointer(e); break;
        case InputEventType::FingerDown:
            _ringWanted = false;  // the player went back to touching the screen
            if (touchEnabled) Down(Holder{HolderKind::Finger, e.finger, 0, {}}, HitTest({e.x, e.y}));
            break;
        case InputEventType::FingerUp:
            Up(Holder{HolderKind::Finger, e.finger, 0, {}}, true, {e.x, e.y}, touchEnabled);
            break;
        case InputEventType::FingerMove: onFingerMove(e); break;
        case InputEventType::KeyDown: onKeyDown(e); break;
        case InputEventType::KeyUp: letGo(Holder{HolderKind::Key, e.key, 0, {}}, keyboardEnabled, true); break;
        case InputEventType::PadDown:
        case InputEventType::PadUp:
        case InputEventType::PadRemoved: onPad(e); break;
        case InputEventType::Custom: {
            if (e.args.size() != 1) break;
            bool found = true;
            if (e.verb == "tap") found = Tap(e.args[0]);
            else if (e.verb == "press") found = Press(e.args[0]);
            else if (e.verb == "release") found = Release(e.args[0]);
            else break;
            if (!found) Log::Error("input script: \"{} {}\": no active button of that name", e.verb, e.args[0]);
            break;
        }
        default: break;
    }
}

void UIInput::letGo(const Holder& holder, bool heard, bool click) {
    const size_t slot = findHeld(holder);
    if (slot == _heldCount) return;
    if (UIButton* b = takeHeld(slot)) b->Let(click && heard && b->Hears());
}

void UIInput::onPointer(const InputEvent& e) {
    const Vec2 at{e.x, e.y};
    // A click, or a pointer that really moved: the player is on the mouse now.
    if (e.type == InputEventType::PointerDown || !_pointerSeen || at != _pointer) _ringWanted = false;
    _pointer = at;
    _pointerSeen = true;
    decorate();
}

// A finger that slides off the button it holds lets go of it, without a
// click, as if it had lifted there: on a phone a thumb that leaves the HOLD
// button has ended the hold, and must not keep the legs open from anywhere
// on the screen. Moves inside the button change nothing.
void UIInput::onFingerMove(const InputEvent& e) {
    const Holder holder{HolderKind::Finger, e.finger, 0, {}};
    const size_t slot = findHeld(holder);
    if (slot == _heldCount) return;
    const UIButton* b = _held[slot].button.Get();
    const auto* rt = b ? b->GetComponent<RectTransform>() : nullptr;
    if (rt && rt->ScreenRect().Contains({e.x, e.y})) return;
    letGo(holder, touchEnabled, false);
}

void UIInput::onKeyDown(const InputEvent& e) {
    if (!keyboardEnabled) {
        bufferKey(e.key);
        return;
    }
    const Holder holder{HolderKind::Key, e.key, 0, {}};
    switch (e.key) {
        case SDLK_TAB:
            moveFocus(Input::GetKey(SDLK_LSHIFT) || Input::GetKey(SDLK_RSHIFT) ? FocusMove::Previous : FocusMove::Next);
            return;
        case SDLK_UP: moveFocus(FocusMove::Up); return;
        case SDLK_DOWN: moveFocus(FocusMove::Down); return;
        case SDLK_LEFT: moveFocus(FocusMove::Left); return;
        case SDLK_RIGHT: moveFocus(FocusMove::Right); return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            // With the ring up, the player pointed at a button: that one, not the shortcut's.
            if (FocusRingShown()) {
                if (UIButton* focused = FocusedButton()) {
                    Down(holder, focused);
                    return;
                }
            }
            break;
        default: break;
    }
    UIButton* best = nullptr;
    for (auto& ref : _buttons) {
        UIButton* b = ref.Get();
        if (!b || !b->Hears()) continue;
        auto& keys = b->shortcutKeys;
        if (std::find(keys.begin(), keys.end(), e.key) != keys.end() && (!best || OnTop(b, best))) best = b;
    }
    Down(holder, best);
}

void UIInput::onPad(const InputEvent& e) {
    const Holder holder = PadHolder(e);
    if (e.type == InputEventType::PadRemoved) {
        // Pulled out: whatever it held is let go (no click: nobody lifted a
        // finger over it), in the order of the buttons' numbers read as text,
        // as the holders were always walked.
        std::vector<int> held;
        for (size_t i = 0; i < _heldCount; ++i)
            if (_held[i].kind == HolderKind::Pad && _held[i].id == e.pad) held.push_back(_held[i].padButton);
        std::sort(held.begin(), held.end(), [](int a, int b) { return std::to_string(a) < std::to_string(b); });
        for (int padButton : held) letGo(Holder{HolderKind::Pad, e.pad, padButton, {}}, controllerEnabled, false);
        // A seated pad gone while its player's hold button listens: a round lost its player.
        if (e.padPlayer >= 0 && HoldButtonOf(e.padPlayer))
            if (auto* pads = Game::Current().FindSystem<Gamepads>()) pads->PlayerPadLost(e.padPlayer, e.padName);
        return;
    }
    if (e.type == InputEventType::PadUp) {
        letGo(holder, controllerEnabled, true);
        return;
    }
    if (!controllerEnabled) return;
    switch (e.padButton) {
        case PadButton::A:
        case PadButton::B:
        case PadButton::X:
        case PadButton::Y:
        case PadButton::LeftTrigger:
        case PadButton::RightTrigger:
            if (UIButton* hold = HoldButtonOf(e.padPlayer)) {
                Down(holder, hold);
            } else if (e.padButton == PadButton::A) {
                _ringWanted = true;  // pad in hand: show where A went
                Down(holder, FocusedButton());
                decorate();
            }
            return;
        case PadButton::Start: {
            UIButton* best = nullptr;
            for (auto& ref : _buttons) {
                UIButton* b = ref.Get();
                if (b && b->padStart && b->Hears() && (!best || OnTop(b, best))) best = b;
            }
            Down(holder, best);
            return;
        }
        case PadButton::DpadUp: moveFocus(FocusMove::Up); return;
        case PadButton::DpadDown: moveFocus(FocusMove::Down); return;
        case PadButton::DpadLeft: moveFocus(FocusMove::Left); return;
        case PadButton::DpadRight: moveFocus(FocusMove::Right); return;
        default: return;
    }
}

}  // namespace Engine
