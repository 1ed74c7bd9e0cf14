/*
 * Routes input events to buttons and remembers, under a string name for each holder, which button
 * it went down on. OnEvent finds the topmost button that hears, Down stores the pair and calls
 * Hold, and the matching up finds the button by holder name, not by position, and ends in Let or
 * Drop. Scripted verbs arrive as Custom events and share the map under their own prefix. Button
 * handlers run inside these calls and may change the map, so it is updated before a handler is
 * called.
 */
#include "engine/UIInput.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/UICanvas.h"

namespace Engine {
namespace {
// Registered before main() runs, so scripts given on the command line can use them.
const bool g_verbsRegistered = (UIInput::RegisterScriptVerbs(), true);

// A button without a canvas ranks as sorting order 0.
int CanvasOrder(const UIButton* b) {
    const Canvas* c = Canvas::Of(b->Object());
    return c ? c->sortingOrder : 0;
}
}  // namespace

UIInput::UIInput() {
    _listener = Input::AddListener([this](const InputEvent& e) { OnEvent(e); });
}
UIInput::~UIInput() { Input::RemoveListener(_listener); }

UIInput& UIInput::Get() { return Game::Current().GetOrAddSystem<UIInput>(); }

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

void UIInput::Remove(UIButton* button) {
    // Entries whose button no longer exists are swept out in the same pass.
    std::erase_if(_buttons, [button](const Ref<UIButton>& b) { return b.Get() == button || b == nullptr; });
    // A button that goes away has let go of its holders: their later "up"
    // must not end a press that began after it came back.
    std::erase_if(_holders, [button](const auto& h) { return h.second.Get() == button; });
}

void UIInput::OnSceneUnload() {
    _buttons.clear();
    _holders.clear();
    // A kind of input switched off in one scene does not stay off in the next.
    SetAllEnabled(true);
}

bool UIInput::OnTop(const UIButton* a, const UIButton* b) {
    int ca = CanvasOrder(a), cb = CanvasOrder(b);
    // The canvas order decides first: a button on order 2 beats one on order 1 even if it was
    // created earlier. Sequence only breaks ties.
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

void UIInput::Down(const std::string& holder, UIButton* button) {
    // A press that hits no button starts no hold.
    if (!button) return;
    // A holder that never saw its own "up" (the event was lost) lets go first.
    if (_holders.count(holder)) Up(holder, false, {}, true);
    // Stored before Hold runs OnPress: if that handler disables the button, Remove has to find
    // this entry to erase it.
    _holders[holder] = Ref<UIButton>(button);
    button->Hold();
}

void UIInput::Up(const std::string& holder, bool clickIfOver, Vec2 point, bool deliver) {
    auto it = _holders.find(holder);
    if (it == _holders.end()) return;
    UIButton* button = it->second.Get();
    // Erased before Let, because a handler may start a new hold under the same name, and erasing
    // afterwards would lose it.
    _holders.erase(it);
    if (!button) return;
    // Unheard, but the button must still stop counting this holder, or it
    // would swallow every later press.
    if (!deliver || !button->Hears()) {
        button->Drop();
        return;
    }
    bool click = false;
    if (clickIfOver) {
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
    // With touch off the press is skipped but the result is still true, since it reports whether
    // the button exists.
    if (touchEnabled) Down("script:" + buttonName, b);
    return true;
}

bool UIInput::Release(const std::string& buttonName) {
    std::string holder = "script:" + buttonName;
    auto it = _holders.find(holder);
    // Nothing is held under this name, for instance because touch was off at the press, so the
    // answer depends only on whether such a button can be found.
    if (it == _holders.end()) return FindButton(buttonName) != nullptr;
    UIButton* b = it->second.Get();
    _holders.erase(it);
    // A script has no pointer position, so the release counts as a click without a hit test.
    if (touchEnabled && b && b->Hears()) b->Let(true);
    else if (b) b->Drop();
    return true;
}

void UIInput::OnEvent(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::PointerDown:
            if (mouseEnabled) Down("mouse", HitTest({e.x, e.y}));
            break;
        // The switch is passed on instead of checked here: if the mouse was turned off during a
        // press, Up must still run to drop the holder.
        case InputEventType::PointerUp: Up("mouse", true, {e.x, e.y}, mouseEnabled); break;
        case InputEventType::FingerDown:
            if (touchEnabled) Down("finger:" + std::to_string(e.finger), HitTest({e.x, e.y}));
            break;
        case InputEventType::FingerUp: Up("finger:" + std::to_string(e.finger), true, {e.x, e.y}, touchEnabled); break;
        case InputEventType::KeyDown: {
            if (!keyboardEnabled) break;
            // When several buttons share a shortcut key, only the topmost one gets it.
            UIButton* best = nullptr;
            for (auto& ref : _buttons) {
                UIButton* b = ref.Get();
                if (!b || !b->Hears()) continue;
                auto& keys = b->shortcutKeys;
                if (std::find(keys.begin(), keys.end(), e.key) != keys.end() && (!best || OnTop(b, best))) best = b;
            }
            Down("key:" + std::to_string(e.key), best);
            break;
        }
        case InputEventType::KeyUp: {
            // The key goes back to the button that took it, even if another button with the same
            // shortcut now lies on top.
            auto it = _holders.find("key:" + std::to_string(e.key));
            if (it == _holders.end()) break;
            UIButton* b = it->second.Get();
            _holders.erase(it);
            if (keyboardEnabled && b && b->Hears()) b->Let(true);
            else if (b) b->Drop();
            break;
        }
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

}  // namespace Engine
