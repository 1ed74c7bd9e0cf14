/*
 * Creates the callbacks component on a root object and, when the switch is on, a canvas with a
 * column of four buttons that call it. The switch is read once, during Build, so SetEnabled has to
 * come first; changing it later neither adds nor removes buttons.
 */
#include "services/Debug/DebugButtons.h"

#include <atomic>
#include <functional>

#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphics.h"

namespace Services {

using namespace Engine;

namespace {

// Off until set; being atomic, it can be read and written from different threads without a data
// race.
std::atomic<bool> g_enabled{false};

void button(Scene& scene, SceneObject* column, const char* name, const char* label, int row,
            std::function<void()> onClick) {
    auto* o = scene.CreateObject(name, column);
    // Rows are 62 apart, 52 of button and 10 of gap: row 3 starts at 6 + 3 x 62 = 192 and ends at
    // 244, within the column's 260.
    o->AddComponent<RectTransform>()->Place({0, 0}, {190, 52}, {15, 6 + row * 62.0f});
    auto* face = o->AddComponent<UIImage>();
    face->color = {70, 70, 84, 220};
    face->cornerRadius = 12;
    face->outline = 2;
    face->outlineColor = {255, 196, 36, 255};
    auto* textObject = scene.CreateObject("Label", o);
    textObject->AddComponent<RectTransform>()->Stretch();
    auto* text = textObject->AddComponent<UIText>();
    text->text = label;
    text->fontSize = 22;
    text->bold = true;
    o->AddComponent<UIButton>()->OnClick += std::move(onClick);
}

}  // namespace

bool DebugButtons::Enabled() { return g_enabled; }
void DebugButtons::SetEnabled(bool enabled) { g_enabled = enabled; }

AppDebugButtonCallbacks* DebugButtons::Build(Scene& scene) {
    auto* root = scene.CreateObject("DebugButtons");
    auto* callbacks = root->AddComponent<AppDebugButtonCallbacks>();
    if (!Enabled()) return callbacks;
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<RectTransform>()->Stretch();
    auto* column = scene.CreateObject("DebugColumn", root);
    column->AddComponent<RectTransform>()->Place({0, 0.5f}, {220, 260}, {20, 0});
    // The handlers capture a plain pointer, so the callbacks component must outlive the buttons;
    // it sits on the root they are built under.
    button(scene, column, "DebugClearPrefsButton", "Clear prefs", 0, [callbacks] { callbacks->ClearPrefsCallback(); });
    button(scene, column, "DebugInterstitialButton", "Interstitial", 1,
           [callbacks] { callbacks->ShowInterstitialCallback(); });
    button(scene, column, "DebugReadyRateButton", "Ready rate", 2, [callbacks] { callbacks->ReadyRateCallback(); });
    button(scene, column, "DebugShowRateButton", "Show rate", 3, [callbacks] { callbacks->ShowRateCallback(); });
    return callbacks;
}

}  // namespace Services
