/*
 * Puts up, runs and reuses a full-screen advert card made of ordinary scene objects. Show takes a
 * closed card or has Build make one, and open resets what belongs to a single show before
 * switching the root on. From then on Update refreshes the countdown and the swallowed keys each
 * frame, then looks at the raw input. The close button and the raw input both end in Close, which
 * hides the card before it runs the caller's callback.
 */
#include "platform/Ads/InterstitialCard.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIInput.h"

namespace Platform::Ads {

using namespace Engine;

namespace {

// Alpha 238 of 255 makes the backdrop about 93% opaque.
constexpr Color kBackdrop{14, 16, 24, 238};
constexpr Color kCard{250, 246, 236, 255};
constexpr Color kInk{40, 36, 48, 255};
constexpr Color kBanner{255, 196, 36, 255};
constexpr Color kMuted{110, 104, 120, 255};

SceneObject* placed(Scene& scene, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 size,
                    Vec2 offset = {0, 0}) {
    auto* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->Place(anchor, size, offset);
    return o;
}

UIImage* shape(SceneObject* o, Color color, UIShape kind = UIShape::RoundedRect, float radius = 24) {
    auto* img = o->AddComponent<UIImage>();
    img->color = color;
    img->shape = kind;
    img->cornerRadius = radius;
    return img;
}

UIText* text(Scene& scene, SceneObject* parent, const std::string& line, float size, Color color, Vec2 anchor,
             Vec2 box, Vec2 offset = {0, 0}, bool bold = true) {
    auto* o = placed(scene, parent, "Label", anchor, box, offset);
    auto* t = o->AddComponent<UIText>();
    t->text = line;
    t->fontSize = size;
    t->color = color;
    t->bold = bold;
    return t;
}

}  // namespace

InterstitialCard* InterstitialCard::Show(Scene& scene, const std::string& network, const std::string& adUnitId,
                                         ClosedCallback closed) {
    InterstitialCard* card = nullptr;
    // A card still on screen is passed over, so two shows that overlap get a card each.
    for (InterstitialCard* kept : scene.ComponentsOfType<InterstitialCard>()) {
        if (kept->_closed && !kept->IsDestroyed()) {
            card = kept;
            break;
        }
    }
    if (!card) {
        card = Build(scene);
        scene.ComponentsOfType<InterstitialCard>();  // the look-up above keeps its list: room for this card now
    }
    card->open(network, adUnitId, std::move(closed));
    return card;
}

// The whole card, closed: its root is off and carries the spare name.
InterstitialCard* InterstitialCard::Build(Scene& scene) {
    auto* root = scene.CreateObject(kSpareName);
    root->SetActive(false);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<RectTransform>()->Stretch();

    auto* backdrop = scene.CreateObject("InterstitialBackdrop", root);
    backdrop->AddComponent<RectTransform>()->Stretch();
    shape(backdrop, kBackdrop, UIShape::Rect, 0);
    auto* backdropButton = backdrop->AddComponent<UIButton>();
    backdropButton->focusable = false;  // it only keeps input from the game below

    auto* card = placed(scene, root, "InterstitialAd", {0.5f, 0.5f}, {920, 560});
    auto* face = shape(card, kCard, UIShape::RoundedRect, 28);
    face->outline = 5;
    face->outlineColor = kInk;
    face->shadowOffset = {0, 12};
    text(scene, card, "Advertisement", 24, kMuted, {0, 0}, {300, 40}, {40, 24}, false)->align = TextAlign::Left;
    auto* banner = placed(scene, card, "Banner", {0.5f, 0.45f}, {800, 300});
    shape(banner, kBanner, UIShape::RoundedRect, 22)->outline = 4;
    auto* star = placed(scene, banner, "Star", {0.5f, 0.5f}, {160, 160}, {-260, 0});
    shape(star, {255, 255, 255, 255}, UIShape::Star)->outline = 4;
    text(scene, banner, "Stretchy Stars", 56, kInk, {0.5f, 0.5f}, {540, 80}, {90, -30});
    text(scene, banner, "A game you will never download.", 28, kInk, {0.5f, 0.5f}, {540, 50}, {90, 40}, false);
    // Left empty here, as is the countdown label: open writes the footer and refresh the
    // countdown.
    auto* footer = text(scene, card, "", 22, kMuted, {0.5f, 1}, {860, 40}, {0, -44}, false);

    auto* countdown = text(scene, card, "", 24, kInk, {1, 0}, {220, 40}, {-40, 24});
    countdown->align = TextAlign::Right;

    auto* close = placed(scene, root, kCloseButtonName, {1, 0}, {84, 84}, {-66, 58});
    auto* disc = shape(close, {255, 255, 255, 255}, UIShape::Circle);
    disc->outline = 5;
    disc->outlineColor = kInk;
    text(scene, close, "\xE2\x9C\x95", 44, kInk, {0.5f, 0.5f}, {84, 84});
    auto* closeButton = close->AddComponent<UIButton>();
    closeButton->shortcutKeys = {SDLK_ESCAPE};

    auto* self = root->AddComponent<InterstitialCard>();
    self->_backdrop = backdropButton;
    self->_close = closeButton;
    self->_countdown = countdown;
    self->_footer = footer;
    // The field starts out false, so it is set here: a card counts as closed until open has run,
    // and Update does nothing until then.
    self->_closed = true;
    closeButton->OnClick += [self] { self->Close(); };
    return self;
}

void InterstitialCard::open(const std::string& network, const std::string& adUnitId, ClosedCallback closed) {
    std::string& footer = _footer->text;  // written in place: its room is kept from the last show
    footer.assign(network);
    footer.append(" \xC2\xB7 ");
    footer.append(adUnitId);
    footer.append(" \xC2\xB7 nothing reaches the network");

    _closed = false;
    _shownAtMs = Time::RealTimeMs();
    // SecondsLeft never returns -1, so the refresh below is sure to write the label and set the
    // close button, whatever the last show left behind.
    _shownSeconds = -1;
    // Forgets a press left over from the last show, so that its release cannot close this one.
    _mouseDown = false;
    _finger = -1;
    _closedCallback = std::move(closed);
    _close->Object().SetActive(false);  // up again only when the countdown is over
    Object().name.assign(kCanvasName);
    Object().SetActive(true);
    // Run now rather than at the next Update, so the label reads "Close in 3" and the game's
    // shortcut keys are taken from the moment the card is up.
    refresh();
    Log::Info("Advert shown: {0} unit {1}", network, adUnitId);
}

int InterstitialCard::SecondsLeft() const {
    const int64_t left = kCountdownMs - (Time::RealTimeMs() - _shownAtMs);
    // Rounds up, so 0 comes only after the full countdown: 2999 ms left gives 3998 / 1000 = 3, 1
    // ms left gives 1000 / 1000 = 1. CanClose relies on this.
    return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

void InterstitialCard::Update() {
    if (_closed) return;
    refresh();
    readSwitchedOffInput();
}

bool InterstitialCard::overClose(float x, float y) const {
    auto* rt = _close->GetComponent<RectTransform>();
    return rt && rt->ScreenRect().Contains({x, y});
}

// The receiver hears the kinds of input that are on; this covers the others.
void InterstitialCard::readSwitchedOffInput() {
    // Events before the end of the countdown are dropped, not remembered: a press made early does
    // not count when its release comes after the end.
    if (!CanClose()) return;
    const UIInput& ui = UIInput::Get();
    for (const InputEvent& e : Input::FrameEvents()) {
        if (_closed) return;
        switch (e.type) {
            case InputEventType::PointerDown:
                // A click needs both its press and its release on the close button; a press
                // elsewhere clears the flag.
                if (!ui.mouseEnabled) _mouseDown = overClose(e.x, e.y);
                break;
            case InputEventType::PointerUp:
                if (!ui.mouseEnabled && _mouseDown && overClose(e.x, e.y)) Close();
                // Cleared on every release, wherever it lands, so a later release needs a new
                // press.
                _mouseDown = false;
                break;
            case InputEventType::FingerDown:
                if (!ui.touchEnabled && overClose(e.x, e.y)) _finger = e.finger;
                // Remembers which finger pressed the button, so lifting another one does not close
                // the card; -1 means no finger.
                break;
            case InputEventType::FingerUp:
                if (!ui.touchEnabled && e.finger == _finger && overClose(e.x, e.y)) Close();
                if (e.finger == _finger) _finger = -1;
                break;
            case InputEventType::KeyUp:
                if (!ui.keyboardEnabled && e.key == SDLK_ESCAPE) Close();
                break;
            default: break;
        }
    }
}

void InterstitialCard::refresh() {
    const int left = SecondsLeft();
    // The label and the button are touched only when the whole second changes: 3, 2, 1, then an
    // empty label and the close button switched on.
    if (left != _shownSeconds) {
        _shownSeconds = left;
        _countdown->text = left > 0 ? "Close in " + std::to_string(left) : std::string();
        _close->Object().SetActive(left == 0);
    }
    swallowKeys();
}

void InterstitialCard::swallowKeys() {
    auto& keys = _backdrop->shortcutKeys;
    // Rebuilt from nothing on each call, so a key that no other button uses any more is dropped.
    keys.clear();
    keys.push_back(SDLK_ESCAPE);  // an early Escape must not reach a game "back" button either
    for (UIButton* b : GetScene().ComponentsOfType<UIButton>()) {
        // The backdrop's own list is the one being filled, and the close button's key, Escape, is
        // already in it.
        if (b == _backdrop || b == _close) continue;
        for (SDL_Keycode k : b->shortcutKeys)
            if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    }
}

void InterstitialCard::Close() {
    if (_closed) return;
    // Set before anything else, so a second call returns above and the callback runs once per
    // show.
    _closed = true;
    Object().SetActive(false);  // out of input at once; kept for the next show
    Object().name.assign(kSpareName);
    // Moved out before it runs, because the callback may call Show again. That can pick this same
    // card, now closed, and open would then store a new callback in the member while the old one
    // is still running. Nothing here touches the card after the call, so a reopened card keeps its
    // new state.
    auto closed = std::move(_closedCallback);
    _closedCallback = nullptr;
    if (closed) closed();
}

}  // namespace Platform::Ads
