// The HOLD buttons name what holds them: the seat's keys while the keyboard
// or mouse plays, the pad's button once a pad plays that seat, nothing once
// only touch is used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Input.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphics.h"
#include "tests/support/TestGame.h"
#include "ui/Authoring/GuideLook.h"
#include "ui/Authoring/WidgetScreens.h"
#include "ui/View/UIBaseView.h"

namespace {

using Engine::InputEvent;
using Engine::InputEventType;

// One builder serves every row: it fills key, position, finger and pad alike, so a row names only
// the type and seat. Seat 0 becomes pad 40 and seat 1 pad 41, so PadAdded and PadRemoved for one
// seat speak of the same device; without a seat, padPlayer stays -1.
InputEvent Event(InputEventType type, int seat = -1) {
    InputEvent e;
    e.type = type;
    e.key = SDLK_a;
    e.x = e.y = 1;
    e.finger = 7;
    e.pad = 40 + seat;
    e.padPlayer = seat;
    return e;
}

// One row of the table: the events are delivered in order to buttons already on show, and only the
// state after the last one is compared.
struct Case {
    const char* what;
    std::vector<InputEvent> events;
    const char* blue;  // "keys", "pad" or "none"
    const char* red;
};

// Finds the two hint objects by their seat-prefixed names and turns their active flags into one
// word. "missing" and "both" occur in no expected column, so either state fails the comparison
// with a readable reason.
const char* Shown(Engine::Scene& scene, const std::string& seat) {
    Engine::SceneObject* keys = scene.Find(seat + "PlayerButtonKeys");
    Engine::SceneObject* pad = scene.Find(seat + "PlayerButtonPad");
    if (!keys || !pad) return "missing";
    if (keys->ActiveSelf() && pad->ActiveSelf()) return "both";
    return keys->ActiveSelf() ? "keys" : pad->ActiveSelf() ? "pad" : "none";
}

TEST(HoldButtonKeys, FollowTheInputThePlayerUses) {
    // Touch blanks both seats even with a pad attached. In the last row the pad's button then
    // brings both hints back, each with its own device: Blue returns to "keys" while Red, seat 1,
    // shows "pad".
    const std::vector<Case> cases{
        {"nothing used yet", {}, "keys", "keys"},
        {"a finger", {Event(InputEventType::FingerDown)}, "none", "none"},
        {"a finger, then a key", {Event(InputEventType::FingerDown), Event(InputEventType::KeyDown)}, "keys", "keys"},
        {"a finger, then the mouse", {Event(InputEventType::FingerDown), Event(InputEventType::PointerDown)}, "keys",
         "keys"},
        {"a pad in Blue's seat", {Event(InputEventType::PadAdded, 0)}, "pad", "keys"},
        {"pads in both seats", {Event(InputEventType::PadAdded, 0), Event(InputEventType::PadAdded, 1)}, "pad", "pad"},
        {"Blue's pad pulled out", {Event(InputEventType::PadAdded, 0), Event(InputEventType::PadRemoved, 0)}, "keys",
         "keys"},
        {"a pad, then only touch", {Event(InputEventType::PadAdded, 1), Event(InputEventType::FingerDown)}, "none",
         "none"},
        {"a pad, touch, then the pad's button",
         {Event(InputEventType::PadAdded, 1), Event(InputEventType::FingerDown), Event(InputEventType::PadDown, 1)},
         "keys", "pad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own game and buttons, so the lookups by name find this case's
        // objects.
        Testing::TestGame t{Engine::RenderBackend::Offscreen};
        UI::View::UIBaseView::RegisterSharedChannels();
        t.scene().BeginBuild();
        auto blue = UI::Authoring::WidgetScreens::PlayerButton(t.scene(), PlayerButtonType::Blue);
        auto red = UI::Authoring::WidgetScreens::PlayerButton(t.scene(), PlayerButtonType::Red);
        t.scene().EndBuild();
        t.Step(2);
        blue.panel->OnShowPanelCallback();
        red.panel->OnShowPanelCallback();
        // The show gets 30 steps to run before any input arrives, so the check sees a change on a
        // visible button.
        t.Step(30);
        // The events go in back to back with no frame between them; the single step afterwards
        // lets the views react.
        for (const auto& e : c.events) Engine::Input::Deliver(e);
        t.Step();
        EXPECT_STREQ(Shown(t.scene(), "Blue"), c.blue);
        EXPECT_STREQ(Shown(t.scene(), "Red"), c.red);
        // HOLD sits in the middle of the button when nothing shows under it.
        auto* hold = t.scene().Find("BluePlayerButtonEffect")->GetComponentInChildren<Engine::UIText>();
        // Compares two conditions, so it works both ways: the offset must be zero for "none" and
        // must not be zero while keys or a pad show.
        EXPECT_EQ(hold->GetComponent<Engine::RectTransform>()->offset.y == 0, std::string(c.blue) == "none");
    }
}

}  // namespace

// The shipped guide file says what the built-in texts say (so a broken file
// changes nothing a player sees), and a bad value is named with its file.
TEST(GuideLook, TheShippedFileMatchesTheBuiltInTextsAndABadValueIsNamed) {
    using UI::Authoring::GuideLook;
    const auto shipped = GuideLook::FromJson(Engine::AssetDatabase::LoadJson("ui/guide.json"), "guide.json");
    const GuideLook built;
    EXPECT_EQ(shipped.blueKeys, built.blueKeys);
    EXPECT_EQ(shipped.leftKeys, built.leftKeys);
    EXPECT_EQ(shipped.padButton, built.padButton);
    EXPECT_EQ(shipped.you, built.you);
    EXPECT_EQ(shipped.tip, built.tip);
    EXPECT_EQ(shipped.tipSize, built.tipSize);
    EXPECT_EQ(shipped.wonHint, built.wonHint);
    EXPECT_EQ(shipped.quitTitle, built.quitTitle);
    EXPECT_TRUE(shipped.textOutline == built.textOutline);
    EXPECT_TRUE(shipped.tipPlate == built.tipPlate);

    // Each row spoils one field: a number for a text, a size of 2 below the minimum of 8, a colour
    // of two parts, and a colour part of 300.
    const struct {
        const char* field;
        nlohmann::json value;
        const char* message;
    } bad[] = {
        {"tip", 7, "\"tip\" must be a text"},
        {"keysSize", 2, "\"keysSize\" must be a size from 8 to 200"},
        {"youColor", nlohmann::json::array({255, 0}), "\"youColor\" must be [r, g, b] or [r, g, b, a]"},
        {"textOutline", nlohmann::json::array({0, 0, 300}), "\"textOutline\" must be [r, g, b] or [r, g, b, a]"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.field);
        // Loaded afresh for each row, so the field under test is the only bad one and the error
        // cannot come from an earlier row.
        auto json = Engine::AssetDatabase::LoadJson("ui/guide.json");
        json[c.field] = c.value;
        try {
            GuideLook::FromJson(json, "ui/guide.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Searches for the file name and message joined together, so the error may carry more
            // text around them.
            EXPECT_NE(std::string(e.what()).find(std::string("ui/guide.json: ") + c.message), std::string::npos)
                << e.what();
        }
    }
    auto json = Engine::AssetDatabase::LoadJson("ui/guide.json");
    // A field left out is an error too; it does not quietly fall back to the built-in text.
    json.erase("quitYes");
    EXPECT_THROW(GuideLook::FromJson(json, "ui/guide.json"), std::runtime_error);
}
