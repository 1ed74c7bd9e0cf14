// Keyboard focus, the focus ring and hover in the UI toolkit: which buttons
// focus can reach, the order keys walk them in, what Enter and Space press,
// and how a round, a popup and the mouse change that.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cstdio>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIInput.h"
#include "engine/window/GameDisplay.h"
#include "tests/support/TestGame.h"

using namespace Engine;

namespace {

InputEvent Key(InputEventType type, SDL_Keycode key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    return e;
}
// Delivers both halves back to back with no frame between them, so the tests check focus and
// clicks straight after a tap.
void Tap(SDL_Keycode key) {
    Input::Deliver(Key(InputEventType::KeyDown, key));
    Input::Deliver(Key(InputEventType::KeyUp, key));
}
InputEvent Pointer(InputEventType type, Vec2 at) {
    InputEvent e;
    e.type = type;
    e.x = at.x;
    e.y = at.y;
    return e;
}

// A screen of four buttons in a diamond, and a popup canvas above it with a
// full-screen backdrop and one button, inactive until a test shows it.
struct FocusFixture : ::testing::Test {
    // Declared first, so it is built before the other members and destroyed after them. The
    // pointers below point into its scene, and the test deletes none of them.
    Testing::TestGame t;
    SceneObject* screen = nullptr;
    SceneObject* popup = nullptr;
    UIButton *top = nullptr, *left = nullptr, *right = nullptr, *bottom = nullptr, *okay = nullptr;
    std::vector<std::string> clicks;

    // Makes the buttons in their reading order: rows from the top, left to right within a row. The
    // popup is switched off before the first step, so that frame already runs without it.
    void SetUp() override {
        screen = Canvas("Screen", 10);
        top = Make(screen, "Top", {640, 150});
        left = Make(screen, "Left", {300, 400});
        right = Make(screen, "Right", {980, 400});
        bottom = Make(screen, "Bottom", {640, 600});
        popup = Canvas("Popup", 50);
        auto* backdrop = t.scene().CreateObject("Backdrop", popup);
        backdrop->AddComponent<RectTransform>()->Stretch();
        // Still a button, so that it stands in the pointer's way, but keys must not reach it: a
        // popup's focus has to land on Okay.
        backdrop->AddComponent<UIButton>()->focusable = false;
        okay = Make(popup, "Okay", {640, 500});
        popup->SetActive(false);
        t.Step();
    }
    // Named like the engine's component, which it hides inside the fixture; that is why the
    // component is written Engine::Canvas here.
    SceneObject* Canvas(const std::string& name, int order) {
        auto* c = t.scene().CreateObject(name);
        c->AddComponent<Engine::Canvas>()->sortingOrder = order;
        c->AddComponent<RectTransform>()->Stretch();
        return c;
    }
    // Places the button by its centre: anchored to the top-left corner, with the pivot moved to
    // the middle after Place. Left, for example, at {300, 400} and 200x100 in size, covers x 200
    // to 400 and y 350 to 450.
    UIButton* Make(SceneObject* parent, const std::string& name, Vec2 middle) {
        auto* o = t.scene().CreateObject(name, parent);
        o->AddComponent<RectTransform>()->Place({0, 0}, {200, 100}, middle);
        o->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
        o->AddComponent<UIImage>();
        auto* b = o->AddComponent<UIButton>();
        // The name is captured by value, since the parameter is a reference and the handler runs
        // after Make has returned.
        b->OnClick += [this, name] { clicks.push_back(name); };
        return b;
    }
    UIInput& ui() { return UIInput::Get(); }
    // Turns focus into a name to compare. No focus gives "none", so a null button is never asked
    // for its name.
    std::string Focused() {
        UIButton* b = ui().FocusedButton();
        return b ? b->Name() : "none";
    }
};

}  // namespace

TEST_F(FocusFixture, TabWalksTheScreenInReadingOrderAndTheFirstKeyOnlyShowsTheRing) {
    EXPECT_FALSE(ui().FocusRingShown());
    Tap(SDLK_TAB);
    EXPECT_TRUE(ui().FocusRingShown());
    EXPECT_EQ(Focused(), "Top") << "the first Tab shows where focus is, before moving it";
    EXPECT_TRUE(top->ShowsFocusRing());
    EXPECT_NE(top->RenderOrder(), Component::kNoRender) << "a ringed button draws its ring";
    EXPECT_EQ(left->RenderOrder(), Component::kNoRender);

    std::vector<std::string> walked;
    // From Top, three taps reach the rest, Left before Right as they share the row at y 400, and
    // the fourth wraps round.
    for (int i = 0; i < 4; ++i) {
        Tap(SDLK_TAB);
        walked.push_back(Focused());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"Left", "Right", "Bottom", "Top"}));
    // Shift stays down across the Tab, because the key events built here carry no modifier. A
    // plain Tab would go from Top to Left instead.
    Input::Deliver(Key(InputEventType::KeyDown, SDLK_LSHIFT));
    Tap(SDLK_TAB);
    EXPECT_EQ(Focused(), "Bottom") << "Shift+Tab walks back, wrapping";
    Input::Deliver(Key(InputEventType::KeyUp, SDLK_LSHIFT));
    EXPECT_FALSE(top->ShowsFocusRing());
    EXPECT_TRUE(bottom->ShowsFocusRing());
    EXPECT_TRUE(clicks.empty()) << "moving focus presses nothing";
}

TEST_F(FocusFixture, ArrowsGoToTheNearestButtonThatWayElseAlongTheReadingOrder) {
    struct Case {
        const char* from;
        SDL_Keycode key;
        const char* to;
    };
    // Distance alone does not decide. From Top at (640, 150), Left and Right are about 422 away
    // and Bottom 450, yet Down picks Bottom. From Left, Bottom is about 394 away and Right 680,
    // yet the right arrow picks Right, which is on the same row.
    const Case cases[] = {
        {"Top", SDLK_DOWN, "Bottom"},   // straight below beats the two nearer but off to the side
        {"Left", SDLK_RIGHT, "Right"},
        {"Left", SDLK_UP, "Top"},
        {"Right", SDLK_DOWN, "Bottom"},
        {"Bottom", SDLK_LEFT, "Left"},
        {"Top", SDLK_UP, "Bottom"},     // nothing above: the previous one, wrapping
        {"Left", SDLK_LEFT, "Top"},     // nothing to the left: the previous one
        {"Bottom", SDLK_DOWN, "Top"},   // nothing below: the next one, wrapping
    };
    Tap(SDLK_TAB);
    // Tab walks all four buttons and wraps, so tabbing on reaches every start in the table. A name
    // that focus cannot reach would keep the inner loop going forever.
    for (const auto& c : cases) {
        while (Focused() != c.from) Tap(SDLK_TAB);
        Tap(c.key);
        EXPECT_EQ(Focused(), c.to) << "from " << c.from << " with " << SDL_GetKeyName(c.key);
    }
}

TEST_F(FocusFixture, EnterAndSpacePressTheFocusedButtonOnlyWhileTheRingShows) {
    right->shortcutKeys = {SDLK_RETURN};  // the screen's default button
    std::vector<std::string> heard;
    bottom->OnPress += [&] { heard.push_back("press"); };
    bottom->OnRelease += [&] { heard.push_back("release"); };

    Tap(SDLK_RETURN);
    EXPECT_EQ(clicks, std::vector<std::string>{"Right"}) << "no ring: Enter is the default button's shortcut";
    Tap(SDLK_TAB);
    EXPECT_EQ(Focused(), "Right") << "focus starts on the default button";
    // Next in reading order after Right, so Enter now has two candidates: the focused Bottom and
    // the shortcut on Right.
    Tap(SDLK_TAB);
    ASSERT_EQ(Focused(), "Bottom");
    Input::Deliver(Key(InputEventType::KeyDown, SDLK_SPACE));
    EXPECT_TRUE(bottom->IsPressed()) << "held while the key is down";
    Input::Deliver(Key(InputEventType::KeyUp, SDLK_SPACE));
    Tap(SDLK_RETURN);
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "release", "press", "release"}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Bottom", "Bottom"}));

    // The mouse moves: the ring goes, and Enter is the shortcut again.
    Input::Deliver(Pointer(InputEventType::PointerMove, {10, 10}));
    // (10, 10) lies over no button, so it is the movement itself, not a hover, that hides the
    // ring.
    EXPECT_FALSE(ui().FocusRingShown());
    EXPECT_FALSE(bottom->ShowsFocusRing());
    Tap(SDLK_RETURN);
    EXPECT_EQ(clicks.back(), "Right");
}

TEST_F(FocusFixture, APopupTakesFocusFromTheScreenBelowAndGivesItBackWhenItGoes) {
    Tap(SDLK_TAB);
    Tap(SDLK_TAB);
    ASSERT_EQ(Focused(), "Left");
    popup->SetActive(true);
    t.Step();
    EXPECT_EQ(Focused(), "Okay") << "the backdrop covers the screen's buttons and takes no focus itself";
    EXPECT_TRUE(okay->ShowsFocusRing()) << "the ring follows to the popup";
    EXPECT_FALSE(left->ShowsFocusRing());
    // Okay is the one button focus can reach, so Tab wraps back onto it, and the arrows, finding
    // nothing that way, fall back to the same walk.
    for (SDL_Keycode k : {SDLK_TAB, SDLK_DOWN, SDLK_LEFT}) {
        Tap(k);
        EXPECT_EQ(Focused(), "Okay");
    }
    Tap(SDLK_SPACE);
    EXPECT_EQ(clicks, std::vector<std::string>{"Okay"});

    popup->SetActive(false);
    t.Step();
    EXPECT_EQ(Focused(), "Left") << "the screen's focus was kept while the popup covered it";
    EXPECT_TRUE(left->ShowsFocusRing());
    // Right would be next in the walk from here; the fallback is the first button instead.
    left->Object().SetActive(false);
    t.Step();
    EXPECT_EQ(Focused(), "Top") << "its button gone, focus falls back to the first one";
    EXPECT_TRUE(top->ShowsFocusRing());
}

TEST_F(FocusFixture, InARoundFocusKeysRestAndTheHoldKeysAndPauseKeysPlay) {
    // An active button with playerPad set is what makes this a round; the other buttons leave that
    // field alone. It covers x 1000 to 1200 and y 570 to 670, clear of the other four.
    auto* hold = Make(screen, "Hold", {1100, 620});
    hold->shortcutKeys = {SDLK_l};
    hold->playerPad = 0;
    top->shortcutKeys = {SDLK_ESCAPE};  // the pause button
    t.Step();
    // No button has Enter as its shortcut in this test, so a click here could come only from
    // focus.
    for (SDL_Keycode k : {SDLK_TAB, SDLK_DOWN, SDLK_RETURN, SDLK_SPACE}) Tap(k);
    EXPECT_FALSE(ui().FocusRingShown());
    EXPECT_EQ(ui().FocusedButton(), nullptr);
    EXPECT_TRUE(clicks.empty()) << "Enter and Space press nothing in a round";
    Input::Deliver(Key(InputEventType::KeyDown, SDLK_l));
    EXPECT_TRUE(hold->IsPressed());
    Input::Deliver(Key(InputEventType::KeyUp, SDLK_l));
    Tap(SDLK_ESCAPE);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Hold", "Top"}));

    // The round is over (its hold button goes): focus is back, never on a hold button.
    hold->Object().SetActive(false);
    Tap(SDLK_TAB);
    EXPECT_EQ(Focused(), "Top");
    // The round starts again with the ring showing, so the step has to take the ring down without
    // a key or pointer event.
    hold->Object().SetActive(true);
    t.Step();
    EXPECT_FALSE(ui().FocusRingShown()) << "no ring while a round is on";
}

TEST_F(FocusFixture, HoverFollowsThePointerOverButtonsButNotOverABackdrop) {
    const Rect r = left->GetComponent<RectTransform>()->ScreenRect();
    Input::Deliver(Pointer(InputEventType::PointerMove, {r.x + 5, r.y + 5}));
    EXPECT_EQ(ui().HoveredButton(), left);
    EXPECT_TRUE(left->IsHovered());
    EXPECT_NE(left->RenderOrder(), Component::kNoRender);
    // (640, 300) is in the empty middle: Top ends at y 200, Bottom begins at 550, Left ends at x
    // 400 and Right begins at 880.
    Input::Deliver(Pointer(InputEventType::PointerMove, {640, 300}));
    EXPECT_EQ(ui().HoveredButton(), nullptr);
    EXPECT_FALSE(left->IsHovered());

    // A popup comes up under a still pointer: the button below is covered.
    Input::Deliver(Pointer(InputEventType::PointerMove, {r.x + 5, r.y + 5}));
    popup->SetActive(true);
    // No pointer event arrives after the popup shows, so the step itself must work out hover anew.
    // The backdrop is a button too, yet it is not reported as hovered.
    t.Step();
    EXPECT_EQ(ui().HoveredButton(), nullptr);
    EXPECT_FALSE(left->IsHovered());
    const Rect o = okay->GetComponent<RectTransform>()->ScreenRect();
    Input::Deliver(Pointer(InputEventType::PointerMove, {o.x + 100, o.y + 50}));
    EXPECT_EQ(ui().HoveredButton(), okay);

    ui().mouseEnabled = false;
    t.Step();
    EXPECT_EQ(ui().HoveredButton(), nullptr) << "no hover while the mouse reaches no button";
}

TEST(FocusRing, IsDrawnJustOutsideTheFocusedButtonAndHoverLightensIt) {
    Testing::TestGame t(RenderBackend::Offscreen);
    auto* canvas = t.scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    auto* bg = t.scene().CreateObject("Background", canvas);
    bg->AddComponent<RectTransform>()->Stretch();
    auto* dark = bg->AddComponent<UIImage>();
    dark->shape = UIShape::Rect;
    dark->color = {20, 20, 20, 255};
    auto* o = t.scene().CreateObject("Button", canvas);
    o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {200, 100});  // 540..740 x 310..410
    auto* face = o->AddComponent<UIImage>();
    face->shape = UIShape::Rect;
    face->color = {0, 0, 200, 255};
    o->AddComponent<UIButton>();
    t.Step();

    // Renders one frame and reads it back through a PNG file, which it then deletes. The surface
    // returned belongs to the caller, who frees it. The process id in the name keeps test
    // processes running side by side from sharing a file.
    auto shoot = [&] {
        t.game().RenderFrame();
        const std::string path = ::testing::TempDir() + "focus-" + std::to_string(::getpid()) + ".png";
        EXPECT_TRUE(Engine::GetRenderer(t.game()).SavePng(path));
        SDL_Surface* img = IMG_Load(path.c_str());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(img);
        std::remove(path.c_str());
        return rgba;
    };
    // RGBA32 means the bytes R, G, B, A in that order whatever the machine's byte order, so
    // channels can be read by index. Rows are stepped by pitch, which may exceed four bytes per
    // pixel of width. Alpha is fixed at 255, so the picture's own alpha takes no part in the
    // comparison.
    auto at = [](SDL_Surface* s, int x, int y) {
        const auto* p = static_cast<const unsigned char*>(s->pixels) + y * s->pitch + x * 4;
        return Color{p[0], p[1], p[2], 255};
    };
    // The middle of the ring's stroke: the button's right edge at 740, then the gap, then half the
    // ring's width.
    const int ringX = 740 + static_cast<int>(UIButton::kRingGap + UIButton::kRingWidth / 2);
    SDL_Surface* before = shoot();
    EXPECT_EQ(at(before, ringX, 360), (Color{20, 20, 20, 255}));
    SDL_FreeSurface(before);

    Tap(SDLK_TAB);
    Input::Deliver(Pointer(InputEventType::PointerMove, {600, 360}));  // hides the ring again...
    Tap(SDLK_TAB);                                                     // ...and the keyboard brings it back
    t.Step();
    SDL_Surface* after = shoot();
    EXPECT_EQ(at(after, ringX, 360), UIButton::kRingColor) << "the ring on the right, beside the button";
    EXPECT_EQ(at(after, 640, 310 - static_cast<int>(UIButton::kRingGap + UIButton::kRingWidth / 2)),
              UIButton::kRingColor)
        << "and above it";
    EXPECT_EQ(at(after, 740 + 2, 360), (Color{20, 20, 20, 255})) << "a gap between the face and the ring";
    // The pointer still rests at (600, 360), over the face, so hover and ring show together. The
    // plain face is {0, 0, 200}; lightening has to raise red above 0 and blue above 200.
    const Color lit = at(after, 640, 360);
    EXPECT_GT(lit.r, 0) << "the hovered face is lightened";
    EXPECT_GT(lit.b, 200);
    SDL_FreeSurface(after);
}
