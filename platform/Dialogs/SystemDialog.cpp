/*
 * Builds a modal card out of scene objects and reports one choice. Show creates the canvas root,
 * records the input switches, builds the card and gives the backdrop the shortcut keys of other
 * buttons; Update repeats the input and key steps while the dialog is open. Choose, reached from a
 * button click or called directly, restores the switches, removes the object and runs the
 * callback. Once _chosen is set, Update and Choose do nothing more and Showing passes the dialog
 * over.
 */
#include "platform/Dialogs/SystemDialog.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIInput.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr Color kDim{12, 10, 20, 170};
constexpr Color kCard{250, 246, 236, 255};
constexpr Color kInk{40, 36, 48, 255};
constexpr Color kMuted{88, 84, 100, 255};
constexpr Color kPositive{34, 142, 72, 255};  // white labels read on it at 4:1
constexpr Color kNegative{132, 128, 146, 255};

constexpr float kCardWidth = 1040;
constexpr float kPad = 40;
constexpr float kTitleLine = 50;
constexpr float kTextLine = 38;
constexpr float kGap = 24;
constexpr Vec2 kButtonSize{320, 86};

// An empty text gives no lines and so takes no height. An empty line between two others is kept,
// while a final '\n' adds none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

SceneObject* Placed(Scene& scene, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 offset) {
    auto* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->Place(anchor, size, offset);
    return o;
}

void Label(Scene& scene, SceneObject* card, const std::string& text, float y, float lineHeight, float fontSize,
           Color color, bool bold) {
    auto* o = Placed(scene, card, "Label", {0.5f, 0}, {kCardWidth - 2 * kPad, lineHeight}, {0, y});
    auto* t = o->AddComponent<UIText>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
}

// Takes three quarters of each colour channel, rounded down, and leaves alpha alone: kPositive
// {34, 142, 72} becomes {25, 106, 54} while pressed.
Color Darker(Color c) { return {static_cast<uint8_t>(c.r * 3 / 4), static_cast<uint8_t>(c.g * 3 / 4), static_cast<uint8_t>(c.b * 3 / 4), c.a}; }

}  // namespace

SystemDialog* SystemDialog::Show(Scene& scene, const SystemDialogContent& content, Chosen onChosen) {
    if (content.buttons.empty() || content.buttons.size() > 2)
        throw std::invalid_argument("SystemDialog \"" + content.title + "\" needs one or two buttons, got " +
                                    std::to_string(content.buttons.size()));
    int order = kSortingOrder;
    // A further dialog goes one above the top-most one showing: over a dialog at 100000 the next
    // gets 100001.
    if (SystemDialog* below = Showing(scene)) order = Canvas::Of(below->Object())->sortingOrder + 1;

    auto* root = scene.CreateObject(kObjectName);
    root->AddComponent<Canvas>()->sortingOrder = order;
    root->AddComponent<RectTransform>()->Stretch();
    auto* dialog = root->AddComponent<SystemDialog>();
    // The order matters: build reads _content, and swallowOtherKeys needs the _buttons and
    // _backdrop that build fills in to tell the dialog's own buttons from the rest.
    dialog->_content = content;
    dialog->_onChosen = std::move(onChosen);
    dialog->keepInputOn();
    dialog->build();
    dialog->swallowOtherKeys();
    return dialog;
}

SystemDialog* SystemDialog::Showing(const Scene& scene) {
    SystemDialog* top = nullptr;
    int topOrder = 0;
    for (SceneObject* root : scene.Roots()) {
        if (root->name != kObjectName || !root->ActiveInHierarchy() || root->IsDestroyed()) continue;
        auto* dialog = root->GetComponent<SystemDialog>();
        auto* canvas = root->GetComponent<Canvas>();
        // A dialog already answered is passed over, so one opened from its callback is not stacked
        // on the one going away.
        if (!dialog || !canvas || dialog->_chosen) continue;
        if (!top || canvas->sortingOrder > topOrder) {
            top = dialog;
            topOrder = canvas->sortingOrder;
        }
    }
    return top;
}

void SystemDialog::build() {
    Scene& scene = GetScene();
    SceneObject* root = &Object();

    // A full-screen button under the card: pointer input that misses the
    // dialog's buttons lands here and goes no further.
    auto* backdrop = scene.CreateObject("SystemDialogBackdrop", root);
    backdrop->AddComponent<RectTransform>()->Stretch();
    auto* dim = backdrop->AddComponent<UIImage>();
    dim->shape = UIShape::Rect;
    dim->color = kDim;
    _backdrop = backdrop->AddComponent<UIButton>();
    _backdrop->focusable = false;  // it only keeps input from the screens below

    const auto titleLines = Lines(_content.title);
    const auto textLines = Lines(_content.text);
    // Offsets run down from the card's top edge. One title line and two text lines give textTop 40
    // + 50 + 24 = 114, buttonsTop 114 + 76 + 32 = 222 and height 222 + 86 + 40 = 348. Without text
    // the gap under the title drops out and the height is 248.
    const float textTop = kPad + titleLines.size() * kTitleLine + (textLines.empty() ? 0 : kGap);
    const float buttonsTop = textTop + textLines.size() * kTextLine + kGap + 8;
    const float height = buttonsTop + kButtonSize.y + kPad;

    auto* card = Placed(scene, root, "SystemDialogCard", {0.5f, 0.5f}, {kCardWidth, height}, {});
    auto* face = card->AddComponent<UIImage>();
    face->shape = UIShape::RoundedRect;
    face->cornerRadius = 28;
    face->color = kCard;
    face->outline = 5;
    face->outlineColor = kInk;
    face->shadowOffset = {0, 10};

    // Labels and buttons hang from the card's top edge (anchor and pivot at their tops).
    float y = kPad;
    for (const auto& line : titleLines) {
        Label(scene, card, line, y, kTitleLine, 34, kInk, true);
        y += kTitleLine;
    }
    y = textTop;
    for (const auto& line : textLines) {
        Label(scene, card, line, y, kTextLine, 25, kMuted, false);
        y += kTextLine;
    }

    const size_t count = _content.buttons.size();
    const float spacing = kButtonSize.x + 40;
    for (size_t i = 0; i < count; ++i) {
        const auto& entry = _content.buttons[i];
        // Two buttons sit at 180 and -180, which leaves 40 between their edges; a single one is
        // centred.
        const float x = count == 1 ? 0 : (i == 0 ? spacing / 2 : -spacing / 2);  // positive on the right
        auto* o = Placed(scene, card, entry.name, {0.5f, 0}, kButtonSize, {x, buttonsTop});
        auto* img = o->AddComponent<UIImage>();
        img->shape = UIShape::RoundedRect;
        img->cornerRadius = 24;
        img->color = i == 0 ? kPositive : kNegative;
        img->outline = 4;
        img->outlineColor = kInk;
        img->shadowOffset = {0, 6};
        auto* label = scene.CreateObject("Label", o);
        label->AddComponent<RectTransform>()->Stretch();
        auto* text = label->AddComponent<UIText>();
        text->text = entry.label;
        text->fontSize = 32;
        text->color = {255, 255, 255, 255};
        text->bold = true;
        text->shadowOffset = {0, 2};

        auto* button = o->AddComponent<UIButton>();
        if (i == 0) button->shortcutKeys = {SDLK_RETURN, SDLK_KP_ENTER};
        if (i + 1 == count) button->shortcutKeys.push_back(SDLK_ESCAPE);
        const int index = static_cast<int>(i);
        button->OnClick += [this, index] { Choose(index); };
        _buttons.emplace_back(button);
    }
}

void SystemDialog::keepInputOn() {
    UIInput& input = UIInput::Get();
    // The switches are recorded only when at least one is off, because all on may be this dialog's
    // own doing; recording that would lose the state to put back. If the game switches everything
    // off while the dialog shows, the next Update records four times false and turns them on
    // again.
    const bool allOn = input.mouseEnabled && input.touchEnabled && input.keyboardEnabled && input.controllerEnabled;
    if (allOn) return;
    // The game switched its UI (off) since we last looked: that is the state to put back.
    _mouse = input.mouseEnabled;
    _touch = input.touchEnabled;
    _keyboard = input.keyboardEnabled;
    _controller = input.controllerEnabled;
    input.SetAllEnabled(true);
}

// The backdrop takes every shortcut key another button of the scene listens
// to: it lies on the top-most canvas, so the key reaches it first.
void SystemDialog::swallowOtherKeys() {
    if (!_backdrop) return;
    _scratch.clear();
    for (SceneObject* root : GetScene().Roots()) root->GetComponentsInChildren<UIButton>(_scratch, true);
    auto& keys = _backdrop->shortcutKeys;
    // Rebuilt from nothing on each call, so the keys of buttons that have gone do not stay
    // swallowed.
    keys.clear();
    for (UIButton* b : _scratch) {
        // The dialog's own buttons keep their keys, and the backdrop is skipped because its list
        // is the one being filled.
        if (std::find_if(_buttons.begin(), _buttons.end(), [b](const Ref<UIButton>& mine) { return mine == b; }) !=
                _buttons.end() ||
            _backdrop == b)
            continue;
        for (SDL_Keycode k : b->shortcutKeys) {
            if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_ESCAPE) continue;  // the dialog's own keys
            if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
        }
    }
}

void SystemDialog::Update() {
    // After a choice the input must be left alone, or keepInputOn would undo the switches Choose
    // has just restored.
    if (_chosen) return;
    keepInputOn();
    swallowOtherKeys();  // buttons built while the dialog shows are covered too
    for (size_t i = 0; i < _buttons.size(); ++i) {
        UIButton* b = _buttons[i].Get();
        if (!b) continue;
        auto* img = b->GetComponent<UIImage>();
        const Color base = i == 0 ? kPositive : kNegative;
        img->color = b->IsPressed() ? Darker(base) : base;
    }
}

void SystemDialog::Choose(int index) {
    if (_chosen || index < 0 || index >= static_cast<int>(_content.buttons.size())) return;
    // Set before anything else, so a second click or a Choose made from within the callback is
    // ignored and the callback runs at most once.
    _chosen = true;
    UIInput& input = UIInput::Get();
    input.mouseEnabled = _mouse;
    input.touchEnabled = _touch;
    input.keyboardEnabled = _keyboard;
    input.controllerEnabled = _controller;
    Object().SetActive(false);
    DestroyObject();
    // The callback is moved into a local and called last. By then the switches are back and the
    // dialog no longer counts as showing, so the callback may switch the input or open another
    // dialog without this one interfering.
    Chosen onChosen = std::move(_onChosen);
    if (onChosen) onChosen(index);
}

}  // namespace Platform
