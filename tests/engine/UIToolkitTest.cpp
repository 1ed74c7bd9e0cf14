/*
 * Checks how UI rectangles are laid out, how input becomes button events, and that images and text
 * draw without errors. The input tests hand events straight to Input, which lead to a button by
 * position, finger id, shortcut key or name; the handlers write what they hear into one list, and
 * the expected lists fix the order press, release, click. Several holders of one button share a
 * single press, which ends when the last of them lets go. The layout test works through exact
 * rectangles, first plain and then under an animated pose.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "engine/animation/Animator.h"
#include "tests/support/TestGame.h"

using namespace Engine;

namespace {

InputEvent Pointer(InputEventType type, float x, float y) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    return e;
}
// A pointer event with a finger id added; the id is what ties a later move or lift to the button
// the finger went down on.
InputEvent Finger(InputEventType type, int64_t id, float x, float y) {
    InputEvent e = Pointer(type, x, y);
    e.finger = id;
    return e;
}
InputEvent Key(InputEventType type, SDL_Keycode key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    return e;
}

// Two buttons on a canvas, each recording what it heard.
struct ButtonsFixture : ::testing::Test {
    Testing::TestGame t;
    UIButton* blue = nullptr;
    UIButton* red = nullptr;
    // One list for both buttons, so a test checks the order of events across them and not just
    // within each.
    std::vector<std::string> heard;

    void SetUp() override {
        auto* canvas = t.scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Stretch();
        // Blue is anchored to the bottom-right corner and red to the bottom-left, which leaves
        // (640, 100) clear of both; the tests use that point as empty canvas.
        blue = MakeButton(canvas, "BlueButton", {1, 1}, SDLK_l);
        red = MakeButton(canvas, "RedButton", {0, 1}, SDLK_s);
        t.Step();
    }
    // The button gets no image, as a rectangle is enough for it to be hit.
    UIButton* MakeButton(SceneObject* parent, const std::string& name, Vec2 corner, SDL_Keycode key) {
        auto* o = t.scene().CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->Place(corner, {200, 200});
        auto* b = o->AddComponent<UIButton>();
        b->shortcutKeys = {key};
        b->OnPress += [this, name] { heard.push_back(name + " press"); };
        b->OnRelease += [this, name] { heard.push_back(name + " release"); };
        b->OnClick += [this, name] { heard.push_back(name + " click"); };
        return b;
    }
};

}  // namespace

TEST(RectTransform, ResolvesAnchorsPivotsAndAnimationThroughTheParentChain) {
    Testing::TestGame t;
    auto* root = t.scene().CreateObject("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>()->Stretch();
    auto* panel = t.scene().CreateObject("Panel", root);
    auto* prt = panel->AddComponent<RectTransform>();
    prt->Place({0.5f, 0.5f}, {400, 200}, {0, -100});
    auto* child = t.scene().CreateObject("Child", panel);
    auto* crt = child->AddComponent<RectTransform>();
    // The anchors span the panel's width at its bottom edge, so size.x is added to that width, 400
    // - 20 = 380, while size.y is the height itself, the two y anchors being equal. With the pivot
    // at the bottom middle, offset.y moves the bottom edge.
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->size = {-20, 50};
    crt->offset = {0, -10};

    // On the 1280x720 canvas the panel's centre is at x 640 and y 360 - 100 = 260, so it starts at
    // 640 - 200 = 440 and 260 - 100 = 160. The child, 20 narrower and centred, starts 10 further
    // in, at 450.
    Rect p = prt->ScreenRect();
    EXPECT_FLOAT_EQ(p.x, 440);
    EXPECT_FLOAT_EQ(p.y, 160);
    EXPECT_FLOAT_EQ(p.w, 400);
    Rect c = crt->ScreenRect();
    EXPECT_FLOAT_EQ(c.x, 450);
    EXPECT_FLOAT_EQ(c.w, 380);
    EXPECT_FLOAT_EQ(c.y + c.h, 350);  // bottom edge 10 px above the panel's bottom (360)
    EXPECT_FLOAT_EQ(c.h, 50);

    // Half scale and half alpha on the panel carry down to the child.
    auto* animator = panel->AddComponent<Animator>();
    animator->SetController(AnimatorController::FromJson(
        nlohmann::json::parse(R"({"entry":"A","states":[{"name":"A","pose":{"scale":0.5,"alpha":0.5}}]})"), "t"));
    // No step runs first: the pose counts as soon as the controller is set. The panel shrinks
    // about its centre (640, 260) from 400x200 to 200x100, so its left edge moves from 440 to 540
    // and its bottom from 360 to 310.
    UIPlacement pp = prt->Resolve();
    EXPECT_FLOAT_EQ(pp.rect.w, 200);
    EXPECT_FLOAT_EQ(pp.rect.x, 540);  // scaled about its centre
    UIPlacement cp = crt->Resolve();
    EXPECT_FLOAT_EQ(cp.rect.w, 190);
    EXPECT_FLOAT_EQ(cp.rect.h, 25);
    EXPECT_FLOAT_EQ(cp.alpha, 0.5f);
    // The child's 10 px offset is halved along with its size, which puts its bottom edge at 310 -
    // 5 = 305.
    EXPECT_FLOAT_EQ(cp.rect.y + cp.rect.h, pp.rect.y + pp.rect.h - 5);
}

TEST_F(ButtonsFixture, PointerPressReleaseAndClickOnlyWhenLiftedOverTheButton) {
    Rect b = blue->GetComponent<RectTransform>()->ScreenRect();
    Input::Deliver(Pointer(InputEventType::PointerDown, b.x + 10, b.y + 10));
    // The lift is away from the point of the press but over the same button, which is enough for a
    // click.
    Input::Deliver(Pointer(InputEventType::PointerUp, b.x + 20, b.y + 20));
    EXPECT_EQ(heard, (std::vector<std::string>{"BlueButton press", "BlueButton release", "BlueButton click"}));
    heard.clear();
    Input::Deliver(Pointer(InputEventType::PointerDown, b.x + 10, b.y + 10));
    Input::Deliver(Pointer(InputEventType::PointerUp, 640, 100));  // dragged away
    EXPECT_EQ(heard, (std::vector<std::string>{"BlueButton press", "BlueButton release"}));
    heard.clear();
    Input::Deliver(Pointer(InputEventType::PointerDown, 640, 100));  // nothing there
    Input::Deliver(Pointer(InputEventType::PointerUp, 640, 100));
    EXPECT_TRUE(heard.empty());
}

TEST_F(ButtonsFixture, TwoFingersHoldTwoButtonsAtOnceEachTiedToItsOwnButton) {
    Rect rb = blue->GetComponent<RectTransform>()->ScreenRect();
    Rect rr = red->GetComponent<RectTransform>()->ScreenRect();
    Input::Deliver(Finger(InputEventType::FingerDown, 7, rb.x + 5, rb.y + 5));
    Input::Deliver(Finger(InputEventType::FingerDown, 9, rr.x + 5, rr.y + 5));
    EXPECT_TRUE(blue->IsPressed());
    EXPECT_TRUE(red->IsPressed());
    // Finger 7 slides onto the red button's area and lifts there: it still lets go of blue.
    Input::Deliver(Finger(InputEventType::FingerUp, 7, rr.x + 5, rr.y + 5));
    EXPECT_FALSE(blue->IsPressed());
    EXPECT_TRUE(red->IsPressed());
    // Finger 9 lifts over its own button, so red gets a click after its release; blue got none,
    // because finger 7 came up elsewhere.
    Input::Deliver(Finger(InputEventType::FingerUp, 9, rr.x + 5, rr.y + 5));
    EXPECT_EQ(heard, (std::vector<std::string>{"BlueButton press", "RedButton press", "BlueButton release",
                                               "RedButton release", "RedButton click"}));
}

// A finger that slides within its button keeps holding it; one that slides
// off lets go there, without a click, and its lift later is nothing more.
TEST_F(ButtonsFixture, AFingerSlidingOffItsButtonLetsGoWithoutAClick) {
    Rect rb = blue->GetComponent<RectTransform>()->ScreenRect();
    Input::Deliver(Finger(InputEventType::FingerDown, 4, rb.x + 5, rb.y + 5));
    // The opposite corner, still 5 px inside: how far the finger moves does not matter while it
    // stays on the button.
    Input::Deliver(Finger(InputEventType::FingerMove, 4, rb.x + rb.w - 5, rb.y + rb.h - 5));
    EXPECT_TRUE(blue->IsPressed());
    Input::Deliver(Finger(InputEventType::FingerMove, 4, 640, 100));
    EXPECT_FALSE(blue->IsPressed());
    Input::Deliver(Finger(InputEventType::FingerMove, 4, rb.x + 5, rb.y + 5));  // back over it: not a new press
    // The slide off already ended this hold, so the lift finds nothing to release.
    Input::Deliver(Finger(InputEventType::FingerUp, 4, rb.x + 5, rb.y + 5));
    EXPECT_EQ(heard, (std::vector<std::string>{"BlueButton press", "BlueButton release"}));
}

// More holders than the receiver keeps room for, told apart by finger ids
// that differ only in their high bits, let go in a scrambled order: each
// button is released once, by its own last holder.
TEST_F(ButtonsFixture, ManyHoldersAtOnceEachLetGoOfOnlyItsOwnButton) {
    Rect rb = blue->GetComponent<RectTransform>()->ScreenRect();
    Rect rr = red->GetComponent<RectTransform>()->ScreenRect();
    // Shifted by 33, the ids all have 32 zero low bits: cut down to 32 bits, the twelve fingers
    // would be one and the same.
    auto id = [](int k) { return static_cast<int64_t>(k) << 33; };
    // Six fingers on each button, and the mouse makes a seventh holder on blue: thirteen holders,
    // but two presses heard.
    auto at = [&](int k) { return k % 2 == 0 ? rb : rr; };  // even fingers on blue, odd on red
    Input::Deliver(Pointer(InputEventType::PointerDown, rb.x + 5, rb.y + 5));
    for (int k = 0; k < 12; ++k) Input::Deliver(Finger(InputEventType::FingerDown, id(k), at(k).x + 5, at(k).y + 5));
    EXPECT_EQ(heard, (std::vector<std::string>{"BlueButton press", "RedButton press"}));
    heard.clear();
    for (int k : {11, 0, 5, 2, -1, 1, 4, 3, 7, 6, 9, 8, 10}) {  // -1: the mouse
        if (k < 0) Input::Deliver(Pointer(InputEventType::PointerUp, rb.x + 5, rb.y + 5));
        else Input::Deliver(Finger(InputEventType::FingerUp, id(k), at(k).x + 5, at(k).y + 5));
        // Of the odd fingers 9 comes last in this order, so red stays pressed up to it and is up
        // from then on. The list is empty until that moment, and no longer being empty is what
        // makes the check expect false for 8 and 10 after it. Blue is held until 10 lifts.
        EXPECT_EQ(red->IsPressed(), k != 9 && heard.empty()) << "after " << k;
    }
    EXPECT_FALSE(blue->IsPressed());
    EXPECT_EQ(heard, (std::vector<std::string>{"RedButton release", "RedButton click", "BlueButton release",
                                               "BlueButton click"}));
}

TEST_F(ButtonsFixture, ShortcutKeysPressTheirButtonAndSeveralHoldersMakeOnePress) {
    Input::Deliver(Key(InputEventType::KeyDown, SDLK_l));
    Rect rb = blue->GetComponent<RectTransform>()->ScreenRect();
    Input::Deliver(Finger(InputEventType::FingerDown, 1, rb.x + 5, rb.y + 5));
    // The key lets go while the finger still holds, so no release or click may come yet. The
    // finger's lift over the button then gives the one release and the one click.
    Input::Deliver(Key(InputEventType::KeyUp, SDLK_l));
    EXPECT_TRUE(blue->IsPressed());
    Input::Deliver(Finger(InputEventType::FingerUp, 1, rb.x + 5, rb.y + 5));
    Input::Deliver(Key(InputEventType::KeyDown, SDLK_x));  // no button has it
    EXPECT_EQ(heard, (std::vector<std::string>{"BlueButton press", "BlueButton release", "BlueButton click"}));
}

TEST_F(ButtonsFixture, SwitchedOffInputReachesNoButton) {
    Rect rb = blue->GetComponent<RectTransform>()->ScreenRect();
    auto& ui = UIInput::Get();
    // One kind of input with the switch that governs it. The flag points straight at the member of
    // UIInput, so the loop turns one kind off and on and leaves the other two alone.
    struct Case {
        const char* kind;
        bool* flag;
        InputEvent down, up;
    };
    Case cases[] = {
        {"mouse", &ui.mouseEnabled, Pointer(InputEventType::PointerDown, rb.x + 5, rb.y + 5),
         Pointer(InputEventType::PointerUp, rb.x + 5, rb.y + 5)},
        {"touch", &ui.touchEnabled, Finger(InputEventType::FingerDown, 3, rb.x + 5, rb.y + 5),
         Finger(InputEventType::FingerUp, 3, rb.x + 5, rb.y + 5)},
        {"keyboard", &ui.keyboardEnabled, Key(InputEventType::KeyDown, SDLK_l), Key(InputEventType::KeyUp, SDLK_l)},
    };
    for (auto& c : cases) {
        *c.flag = false;
        Input::Deliver(c.down);
        Input::Deliver(c.up);
        t.StepGameMs(UIInput::kKeyBufferMs + 100);  // long enough that no key press is kept for later
        EXPECT_TRUE(heard.empty()) << c.kind;
        // Held before the switch went off, lifted while off: the press ends
        // with its release, but nothing is clicked.
        *c.flag = true;
        Input::Deliver(c.down);
        *c.flag = false;
        Input::Deliver(c.up);
        *c.flag = true;
        EXPECT_EQ(heard, (std::vector<std::string>{"BlueButton press", "BlueButton release"})) << c.kind;
        EXPECT_FALSE(blue->IsPressed()) << c.kind;
        heard.clear();
        Input::Deliver(c.down);
        Input::Deliver(c.up);
        EXPECT_EQ(heard, (std::vector<std::string>{"BlueButton press", "BlueButton release", "BlueButton click"}))
            << c.kind;
        heard.clear();
        Input::Deliver(c.down);
        // Going inactive and back neither drops the holder nor sends an event, so what is heard
        // below is still one press.
        blue->Object().SetActive(false);  // still held while it is away
        blue->Object().SetActive(true);
        EXPECT_TRUE(blue->IsPressed());
        // The holder from before still counts: a second one joins the same
        // press, and the last to lift releases it.
        Input::Deliver(Finger(InputEventType::FingerDown, 8, rb.x + 5, rb.y + 5));
        // The first holder lifts while finger 8 stays down, so the press goes on. Touch is on at
        // this point in all three rounds, which the second holder needs.
        Input::Deliver(c.up);
        EXPECT_TRUE(blue->IsPressed()) << c.kind;
        Input::Deliver(Finger(InputEventType::FingerUp, 8, rb.x + 5, rb.y + 5));
        EXPECT_EQ(heard, (std::vector<std::string>{"BlueButton press", "BlueButton release", "BlueButton click"}))
            << c.kind;
        heard.clear();
    }
    ui.SetAllEnabled(false);
    // Tap's result tells whether a button was found, not whether it was pressed.
    EXPECT_TRUE(ui.Tap("BlueButton"));  // found, but touch is off
    EXPECT_TRUE(heard.empty());
    ui.SetAllEnabled(true);
}

TEST_F(ButtonsFixture, ScriptedTapsFindButtonsByName) {
    // Set up before the events go out, so that it catches the error for the name no button has.
    Testing::LogRecorder log;
    // The number that starts a line has no effect here, as the events are delivered at once in
    // script order. The tap goes to blue while red is still held, so its three events fall between
    // red's press and release.
    auto script = InputScript::Parse("0 press RedButton\n0 tap BlueButton\n20 release RedButton\n30 tap Nobody\n", "s");
    ASSERT_EQ(script.size(), 4u);
    for (auto& line : script) Input::Deliver(line.event);
    EXPECT_EQ(heard, (std::vector<std::string>{"RedButton press", "BlueButton press", "BlueButton release",
                                               "BlueButton click", "RedButton release", "RedButton click"}));
    EXPECT_TRUE(log.HasError("tap Nobody"));
    EXPECT_THROW(InputScript::Parse("0 tap\n", "s"), InputScriptError);

    // An inactive button cannot be tapped.
    heard.clear();
    red->Object().SetActive(false);
    EXPECT_FALSE(UIInput::Get().Tap("RedButton"));
    EXPECT_TRUE(heard.empty());
}

TEST(UIGraphics, PanelsShapesAndTextDrawOnTheOffscreenCanvas) {
    Testing::TestGame t(RenderBackend::Offscreen);
    auto* root = t.scene().CreateObject("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>()->Stretch();
    auto* panel = t.scene().CreateObject("Panel", root);
    panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {600, 300});
    auto* img = panel->AddComponent<UIImage>();
    img->color = {200, 40, 40, 255};
    img->outline = 4;
    EXPECT_EQ(img->RenderOrder(), Game::kUiRenderOrder);
    for (UIShape s : {UIShape::Star, UIShape::Circle, UIShape::TriangleDown, UIShape::Tick}) {
        auto* o = t.scene().CreateObject("Shape", panel);
        o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {80, 80});
        o->AddComponent<UIImage>()->shape = s;
    }
    auto* text = t.scene().CreateObject("Label", panel);
    text->AddComponent<RectTransform>()->Stretch();
    text->AddComponent<UIText>()->text = "Ready?";
    t.Step();
    // Starts recording only now, so errors from drawing the frame are what counts, not those of
    // the setup.
    Testing::LogRecorder log;
    t.game().RenderFrame();
    EXPECT_TRUE(log.errors.empty());
    // Checks that the picture can be saved, not what it shows; the test leaves the file in the
    // temporary directory.
    EXPECT_TRUE(Engine::GetRenderer(t.game()).SavePng(::testing::TempDir() + "ui_shapes.png"));
}
