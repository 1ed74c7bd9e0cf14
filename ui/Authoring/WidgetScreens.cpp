/*
 * Builds the game's screens as scene objects and wires them up, one builder function per screen. A
 * builder makes a canvas root, a panel component with its shapes, texts and buttons, and a view
 * model on a child object. Control then runs both ways over event channels: the view model raises
 * a command channel and the panel shows or hides, while the panel's completion channels and its
 * buttons' channels call back into the view model. A channel has to exist before anything listens
 * to it, so creation comes first throughout. The builders return plain pointers to objects that
 * live under the root.
 */
#include "ui/Authoring/WidgetScreens.h"

#include <cctype>

#include "engine/core/Assets.h"
#include "engine/ui/UIButton.h"
#include "foundation/Variables/IntVariable.h"
#include "ui/Authoring/GuideLook.h"
#include "ui/Authoring/WidgetKit.h"
#include "ui/View/GuideViews.h"

namespace UI::Authoring {

using namespace Engine;
using namespace UI::View;
using namespace UI::MVVM::ViewModel;
using K = WidgetKit;

namespace {

// Animator controller paths, handed to K::Item directly or through a ButtonLook. Several screens
// share one path, so changing a path here changes the motion of all its users: kInfoPop, for
// example, serves the cards, the rating stars and the big READY? and WRESTLE! texts.
constexpr const char* kPop = "ui/animators/ShowHidePop.json";
constexpr const char* kRise = "ui/animators/ShowHideRise.json";
constexpr const char* kStarPop = "ui/animators/StarPop.json";
constexpr const char* kInfoPop = "ui/animators/InfoPop.json";
constexpr const char* kInfoDrop = "ui/animators/InfoDrop.json";
constexpr const char* kInfoFade = "ui/animators/InfoFade.json";
constexpr const char* kStarEffect = "ui/animators/StarEffect.json";

// Score-star rows: star size and the distance from one slot to the next.
constexpr float kStarSize = 78;
// The pitch exceeds the star size by 10, which leaves 5 on either side of a star inside its slot.
// Five pitches make the row 440 wide, and the row, the strip and the slot offsets are all computed
// from these two numbers.
constexpr float kStarPitch = 88;

// Keys for the main button of a screen, shared by the terms, rating, retry and welcome screens.
// The one-player and resume buttons spell out the same three keys because they add others of their
// own.
const std::vector<SDL_Keycode> kMainKeys{SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE};

// The screen's canvas and the object carrying its panel (full screen).
SceneObject* Root(Scene& s, SceneObject* parent, const std::string& name, int order) {
    // The order values used by the builders run from 10 (main menu and gameplay HUD) up to 60
    // (loading), with pause at 50 just below that. A new screen needs a number that fits among
    // them, since screens such as the star rows, the won card and the retry button are on display
    // together.
    return K::Canvas(s, name, order, parent);
}

// The view model's object; listeners live on it, so they go with the screen group.
template <class VM>
VM* AddViewModel(Scene& s, SceneObject* root, const std::string& name) {
    // The object is named after the screen, so "Main" gives "MainViewModel", and it is parented to
    // the root rather than placed on it.
    return s.CreateObject(name + "ViewModel", root)->AddComponent<VM>();
}

// The panel's completion channels, heard by the view model.
template <class P>
void PanelChannels(P* panel, SceneObject* host, std::function<void()> showed, std::function<void()> hided) {
    // Both channels are made before the Listen calls because those take the channel itself, not
    // the field. P can be any component that has these two members: besides the panels, the score
    // stars and their effects pass through here too.
    panel->_allShowedGE = K::NewChannel(*panel, "_allShowedGE");
    panel->_allHidedGE = K::NewChannel(*panel, "_allHidedGE");
    K::Listen(host, panel->_allShowedGE, std::move(showed));
    K::Listen(host, panel->_allHidedGE, std::move(hided));
}

// A view model command channel, heard by the panel; `fieldName` names it
// after the view model's member.
void Command(SceneObject* host, std::shared_ptr<Core::Events::GameEvent>& field, const char* fieldName,
             std::function<void()> op) {
    // The field is taken by reference so that the new channel lands in the view model's own
    // member. Calling this twice for one field would replace the channel, and the first listener
    // would be left on the old one.
    field = K::NewChannel(*host, fieldName);
    K::Listen(host, field, std::move(op));
}

// Hooks one button's four channels to the view model. Unlike PanelChannels it creates nothing, so
// the button must already have its channels, which is why it is called after K::Button. The four
// operations have the same type, so swapping two of them still compiles: the order is pressed,
// released, back to normal, clicked.
void ButtonEvents(SceneObject* host, GenericButtonComponent* b, std::function<void()> pressed,
                  std::function<void()> released, std::function<void()> normal, std::function<void()> clicked) {
    K::Listen(host, b->_pressedGE, std::move(pressed));
    K::Listen(host, b->_releasedGE, std::move(released));
    K::Listen(host, b->_enteredNormalGE, std::move(normal));
    K::Listen(host, b->_buttonClickGE, std::move(clicked));
}

// A text over the arena, whatever its sky: a dark rim all round it.
UIText* Rimmed(UIText* t, float width) {
    // Returns the text it was given, so a call can wrap K::Label directly when nothing else needs
    // setting.
    t->outline = width;
    t->outlineColor = GuideLook::Get().textOutline;
    return t;
}

// Makes an animated item whose content is a single text with a drop shadow and a rim. The rim is 6
// wide from size 100 upwards and 5 below that: READY? at 140 gets 6, while the 80-point win labels
// get 5. The returned animator is what a panel stores to show and hide the text.
Animator* TextItem(Scene& s, SceneObject* parent, const std::string& name, const Placement& at,
                   const std::string& controller, const std::string& text, float size, Color color) {
    auto* item = K::Item(s, parent, name, at, controller);
    auto* t = K::Label(s, &item->Object(), text, size, color);
    t->shadowOffset = {0, 5};
    t->shadowColor = {0, 0, 0, 140};
    Rimmed(t, size >= 100 ? 6 : 5);
    return item;
}

// How many matches have begun this run (the welcome popup opens each one).
std::shared_ptr<Core::Variables::IntVariable> MatchesBegun() {
    // The key is the link between two screens: Welcome raises this counter and PressButton reads
    // it. Both go through this function, so they cannot drift apart on the spelling.
    return AssetDatabase::Instance().GetOrCreate<Core::Variables::IntVariable>("Guide/MatchesBegun");
}

// Makes an animated item with a card drawn on its own object, so texts added under that object
// move together with the card.
Animator* CardItem(Scene& s, SceneObject* parent, const std::string& name, const Placement& at,
                   const std::string& controller, Color color = Palette::Card) {
    auto* item = K::Item(s, parent, name, at, controller);
    K::Card(&item->Object(), color);
    return item;
}

// Adds one centred line of text to a card. The y offset is measured from the card's centre and
// grows downwards, so titles have negative values. The parent must already have a RectTransform
// with its size set, as it is read here without a check.
void Line(Scene& s, SceneObject* parent, const std::string& text, float size, Color color, float y, bool bold = false) {
    // The line is 40 narrower than the card, a margin of 20 on each side, and 1.4 times the font
    // size high. The 50-point title on the 820-wide terms card therefore gets a box of 780 by 70.
    Placement at{{0.5f, 0.5f}, {parent->GetComponent<RectTransform>()->size.x - 40, size * 1.4f}, {0, y}};
    K::Label(s, parent, text, size, color, bold, &at);
}

}  // namespace

// The result is used both for object names and for text the player sees, such as "Blue takes the
// belt!", so changing a word here changes both. The question mark is reached only by a value
// outside the three cases.
const char* WidgetScreens::ColourName(CharType colour) {
    switch (colour) {
        case CharType::Black: return "Black";
        case CharType::Blue: return "Blue";
        case CharType::Red: return "Red";
    }
    return "?";
}

// A value outside the three cases falls back to black, so callers get a usable colour in every
// case.
Color WidgetScreens::ColourOf(CharType colour) {
    switch (colour) {
        case CharType::Black: return Palette::Black;
        case CharType::Blue: return Palette::Blue;
        case CharType::Red: return Palette::Red;
    }
    return Palette::Black;
}

// Builds the terms screen. The card and the button are siblings under the root, so the panel can
// animate them separately. On the 720-high layout the card spans 110 to 470 and the button 520 to
// 620, which leaves 50 between them.
Widget<AskTosPanel, AskTosPanelViewModel> WidgetScreens::TOS(Scene& s, SceneObject* parent) {
    auto* root = Root(s, parent, "TOSWidget", 40);
    auto* panel = root->AddComponent<AskTosPanel>();
    // Made before the card and the button, so it is drawn beneath them. Its alpha of 200 lets
    // whatever lies behind stay faintly visible.
    auto* bg = K::Box(s, root, "TOSBackground", {{0.5f, 0.5f}, {1280, 720}});
    K::Shape(bg, {20, 24, 40, 200}, UIShape::Rect);
    panel->_panelBG = bg;

    auto* terms = CardItem(s, root, "TOSTerms", {{0.5f, 0.5f}, {820, 360}, {0, -70}}, kInfoPop);
    SceneObject* card = &terms->Object();
    Line(s, card, "Terms of Service", 50, Palette::Ink, -120, true);
    Line(s, card, "Before the first bout, please read and", 30, Palette::Ink, -40);
    Line(s, card, "accept our Terms of Service and", 30, Palette::Ink, 4);
    Line(s, card, "Privacy Policy.", 30, Palette::Ink, 48);
    Line(s, card, "Tap ACCEPT to step into the ring.", 26, {110, 104, 120, 255}, 118);
    panel->_termsLabel = terms;
    panel->_acceptButton =
        K::Button(s, root, "TOSAcceptButton", {{0.5f, 0.5f}, {320, 100}, {0, 210}}, {"ACCEPT", Palette::Green,
                                                                                      UIShape::RoundedRect, 40, kMainKeys});

    // The listeners below capture panel and vm as raw pointers. That holds because the panel sits
    // on the root and the view model on a child of it, so the listeners on that child share their
    // lifetime. Moving either one out from under the root would break this.
    auto* vm = AddViewModel<AskTosPanelViewModel>(s, root, "TOS");
    SceneObject* host = &vm->Object();
    // Raising _showPanelGE on the view model is what runs the panel's show method; the view model
    // itself holds no pointer to the panel here.
    Command(host, vm->_showPanelGE, "_showPanelGE", [panel] { panel->OnShowPanelCallback(); });
    Command(host, vm->_hidePanelGE, "_hidePanelGE", [panel] { panel->OnHidePanelCallback(); });
    PanelChannels(panel, host, [vm] { vm->PanelShowedCallback(); }, [vm] { vm->PanelHidedCallback(); });
    ButtonEvents(host, panel->_acceptButton, [vm] { vm->ButtonPressedCallback(); },
                 [vm] { vm->ButtonReleasedCallback(); }, [vm] { vm->ButtonEnteredNormalStateCallback(); },
                 [vm] { vm->ButtonClickedCallback(); });
    return {root, panel, vm};
}

// Builds the loading cover. It wires the show and hide commands but no completion channels, so its
// view model gets no call when the cover has finished appearing or leaving, and code that waits
// for such a call would wait forever.
Widget<LoadingPopup, LoadingPopupViewModel> WidgetScreens::Loading(Scene& s, SceneObject* parent) {
    auto* root = Root(s, parent, "LoadingWidget", 60);
    auto* panel = root->AddComponent<LoadingPopup>();
    auto* cover = K::Box(s, root, "LoadingCover", {{0.5f, 0.5f}, {1280, 720}});
    K::Shape(cover, {22, 26, 44, 235}, UIShape::Rect);
    auto* ring = K::Box(s, cover, "LoadingRing", {{0.5f, 0.5f}, {120, 120}, {0, -40}});
    K::Shape(ring, Palette::Gold, UIShape::Circle);
    // The ring is a gold disc of 120 with a disc of 76 in the cover's colour on top, which leaves
    // a band 22 wide. The inner disc is fully opaque, unlike the cover, because any transparency
    // would let the gold show through the hole.
    auto* hole = K::Box(s, ring, "LoadingHole", {{0.5f, 0.5f}, {76, 76}});
    K::Shape(hole, {22, 26, 44, 255}, UIShape::Circle);
    Placement at{{0.5f, 0.5f}, {600, 70}, {0, 80}};
    K::Label(s, cover, "Loading...", 44, Palette::White, true, &at);
    // The ring and the text are children of the cover, so handing over this one object is enough
    // for the panel to switch the whole picture.
    panel->_loadingObj = cover;

    auto* vm = AddViewModel<LoadingPopupViewModel>(s, root, "Loading");
    SceneObject* host = &vm->Object();
    Command(host, vm->_showPopupGE, "_showPopupGE", [panel] { panel->OnShowPanelCallback(); });
    Command(host, vm->_hidePopupGE, "_hidePopupGE", [panel] { panel->OnHidePanelCallback(); });
    return {root, panel, vm};
}

// Builds the main menu: background, logo, two mode buttons and a sound button. Both mode buttons
// report to the same view model through separate sets of callbacks.
Widget<MainPanel, MainPanelViewModel> WidgetScreens::Main(Scene& s, SceneObject* parent) {
    auto* root = Root(s, parent, "MainWidget", 10);
    auto* panel = root->AddComponent<MainPanel>();
    auto* bg = K::Box(s, root, "MainBackground", {{0.5f, 0.5f}, {1280, 720}});
    K::Shape(bg, {30, 40, 70, 255}, UIShape::Rect);
    panel->_bgObject = bg;

    // One animated item carries both the title and the line under it, so they drop in as a unit.
    // Their offsets, -20 and 70, are relative to this item and not to the screen.
    auto* logo = K::Item(s, root, "MainLogo", {{0.5f, 0.5f}, {1000, 220}, {0, -180}}, kInfoDrop);
    SceneObject* l = &logo->Object();
    Placement title{{0.5f, 0.5f}, {1000, 120}, {0, -20}};
    auto* t = K::Label(s, l, "GRAPPLE FIESTA", 100, Palette::Gold, true, &title);
    t->shadowOffset = {0, 8};
    t->shadowColor = {120, 40, 20, 255};
    Rimmed(t, 5);
    Placement sub{{0.5f, 0.5f}, {1000, 50}, {0, 70}};
    Rimmed(K::Label(s, l, "one-button ragdoll wrestling", 32, GuideLook::Get().subtitleColor, true, &sub), 4);
    panel->_logo = logo;
    // Enter and Space belong to this button as well as the 1 key, so they start a one-player game.
    // The two-player button must not share them, or one key press would trigger both choices.
    panel->_onePlayerButton = K::Button(s, root, "MainOnePlayerButton", {{0.5f, 0.5f}, {400, 110}, {0, 40}},
                                        {"1 PLAYER", Palette::Blue, UIShape::RoundedRect, 44,
                                         {SDLK_1, SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE}});
    panel->_twoPlayerButton = K::Button(s, root, "MainTwoPlayersButton", {{0.5f, 0.5f}, {400, 110}, {0, 180}},
                                        {"2 PLAYERS", Palette::Red, UIShape::RoundedRect, 44, {SDLK_2}});
    // Anchored to the top right corner, so the offset of -30 and 30 moves it inwards from both
    // edges.
    auto* audio = K::Box(s, root, "MainSoundButton", {{1, 0}, {92, 92}, {-30, 30}});
    auto* audioImg = K::Shape(audio, Palette::Black, UIShape::Circle);
    audioImg->outline = 4;
    audioImg->outlineColor = Palette::White;
    // Its two pictures, switched by the scene's audio button component: a
    // white note while sound plays, a dimmed note struck through while muted.
    auto* soundOn = K::Box(s, audio, "MainSoundOn", {{0.5f, 0.5f}, {92, 92}});
    K::Label(s, soundOn, "\u266A", 48, Palette::White);
    auto* soundOff = K::Box(s, audio, "MainSoundOff", {{0.5f, 0.5f}, {92, 92}});
    // The muted picture is built from two texts in this order, so the red stroke lies over the
    // dimmed note.
    K::Label(s, soundOff, "\u266A", 48, {130, 130, 145, 255});
    K::Label(s, soundOff, "\u2571", 58, Palette::Red);
    // Starts hidden so that the two pictures, which fill the same 92 by 92 space, are not drawn
    // over each other before one is chosen.
    soundOff->SetActive(false);
    // A bare UIButton, not one made by K::Button, and it has no ButtonEvents call below. The main
    // view model therefore hears nothing from it; the panel just keeps the object.
    audio->AddComponent<UIButton>();
    panel->_audioButton = audio;

    auto* vm = AddViewModel<MainPanelViewModel>(s, root, "Main");
    SceneObject* host = &vm->Object();
    Command(host, vm->_showPopupGE, "_showPopupGE", [panel] { panel->OnShowPanelCallback(); });
    Command(host, vm->_hidePopupGE, "_hidePopupGE", [panel] { panel->OnHidePanelCallback(); });
    PanelChannels(panel, host, [vm] { vm->PanelShowedCallback(); },
                  [vm, panel] {
                      // One listener makes both calls to keep their order fixed: the view model
                      // first, then the panel. A channel calls its newest listener first, so
                      // adding two listeners in this order would run them the other way round.
                      vm->PanelHidedCallback();
                      panel->PanelHidedCallback();
                  });
    ButtonEvents(host, panel->_onePlayerButton, [vm] { vm->OnePlayerButtonPressedCallback(); },
                 [vm] { vm->OnePlayerButtonReleasedCallback(); },
                 [vm] { vm->OnePlayerButtonEnteredNormalStateCallback(); },
                 [vm] { vm->OnePlayerButtonClickedCallback(); });
    ButtonEvents(host, panel->_twoPlayerButton, [vm] { vm->TwoPlayerButtonPressedCallback(); },
                 [vm] { vm->TwoPlayerButtonReleasedCallback(); },
                 [vm] { vm->TwoPlayerButtonEnteredNormalStateCallback(); },
                 [vm] { vm->TwoPlayerButtonClickedCallback(); });
    return {root, panel, vm};
}

// Builds the rating popup. The stars and both buttons are children of the root, not of the card,
// so their offsets count from the screen's centre while the two lines of text count from the
// card's. The card's centre is at -10, so stars at -20 sit 10 above it.
Widget<RateusPopup, RateUsPopupViewModel> WidgetScreens::RateUs(Scene& s, SceneObject* parent) {
    auto* root = Root(s, parent, "RateUsWidget", 45);
    auto* panel = root->AddComponent<RateusPopup>();
    auto* bg = CardItem(s, root, "RateUsBackground", {{0.5f, 0.5f}, {700, 470}, {0, -10}}, kInfoPop);
    Line(s, &bg->Object(), "Enjoying the fiesta?", 48, Palette::Ink, -170, true);
    Line(s, &bg->Object(), "Give us five stars in the store!", 30, Palette::Ink, -110);
    panel->_background = bg;
    for (int i = 0; i < 5; ++i) {
        // Five stars 100 apart and centred on the screen: i from 0 to 4 gives x of -200, -100, 0,
        // 100 and 200. Object names count from 1 while _stars counts from 0, leftmost first, so
        // "RateUsStar1" is _stars[0].
        auto* star = K::Item(s, root, "RateUsStar" + std::to_string(i + 1),
                             {{0.5f, 0.5f}, {86, 86}, {-200.0f + 100.0f * i, -20}}, kInfoPop);
        auto* img = K::Shape(&star->Object(), Palette::Gold, UIShape::Star);
        img->shadowOffset = {0, 5};
        panel->_stars[i] = star;
    }
    panel->_rateButton = K::Button(s, root, "RateUsRateButton", {{0.5f, 0.5f}, {260, 92}, {-145, 130}},
                                   {"RATE", Palette::Green, UIShape::RoundedRect, 38, kMainKeys});
    // Mirrors the rate button about the centre line, at 145 against -145. Both are 260 wide, which
    // leaves a gap of 30 between them.
    panel->_noButton = K::Button(s, root, "RateUsNoButton", {{0.5f, 0.5f}, {260, 92}, {145, 130}},
                                 {"NO THANKS", {130, 130, 140, 255}, UIShape::RoundedRect, 32, {SDLK_n, SDLK_ESCAPE}});

    auto* vm = AddViewModel<RateUsPopupViewModel>(s, root, "RateUs");
    SceneObject* host = &vm->Object();
    Command(host, vm->_showPopupGE, "_showPopupGE", [panel] { panel->OnShowPanelCallback(); });
    Command(host, vm->_hidePopupGE, "_hidePopupGE", [panel] { panel->OnHidePanelCallback(); });
    PanelChannels(panel, host, [vm] { vm->PopupShowedCallback(); }, [vm] { vm->PopupHidedCallback(); });
    ButtonEvents(host, panel->_rateButton, [vm] { vm->RateButtonPressedCallback(); },
                 [vm] { vm->RateButtonReleasedCallback(); }, [vm] { vm->RateButtonEnteredNormalStateCallback(); },
                 [vm] { vm->RateButtonClickedCallback(); });
    ButtonEvents(host, panel->_noButton, [vm] { vm->NoButtonPressedCallback(); },
                 [vm] { vm->NoButtonReleasedCallback(); }, [vm] { vm->NoButtonEnteredNormalStateCallback(); },
                 [vm] { vm->NoButtonClickedCallback(); });
    return {root, panel, vm};
}

// Builds the HUD's pause button, the only visible piece of this screen. Nothing covers the arena,
// so there is no background to show or hide.
Widget<PauseButtonPopup, GamePlayPanelViewModel> WidgetScreens::GamePlay(Scene& s, SceneObject* parent) {
    auto* root = Root(s, parent, "GamePlayWidget", 10);
    auto* panel = root->AddComponent<PauseButtonPopup>();
    panel->_pauseButton = K::Button(s, root, "HUDPauseButton", {{0.5f, 0}, {100, 100}, {0, 22}},
                                    {"II", Palette::Black, UIShape::Circle, 40, {SDLK_ESCAPE, SDLK_p}});
    // The pause popup's resume button has the same flag and also answers to Escape and P, so the
    // same inputs lead into the pause and out of it. Change the two buttons together.
    panel->_pauseButton->GetComponent<UIButton>()->padStart = true;
    auto* vm = AddViewModel<GamePlayPanelViewModel>(s, root, "GamePlay");
    SceneObject* host = &vm->Object();
    Command(host, vm->_showPauseButtonGE, "_showPauseButtonGE", [panel] { panel->OnShowPanelCallback(); });
    Command(host, vm->_hidePauseButtonGE, "_hidePauseButtonGE", [panel] { panel->OnHidePanelCallback(); });
    PanelChannels(panel, host, [vm] { vm->PauseButtonShowedCallback(); }, [vm] { vm->PauseButtonHidedCallback(); });
    ButtonEvents(host, panel->_pauseButton, [vm] { vm->PauseButtonPressedCallback(); },
                 [vm] { vm->PauseButtonReleasedCallback(); }, [vm] { vm->PauseButtonEnteredNormalStateCallback(); },
                 [vm] { vm->PauseButtonClickedCallback(); });
    return {root, panel, vm};
}

// Builds the big hold button for one seat. Everything that differs between seats hangs on the one
// test for Blue: side, colour, keys, pad number and names. Any other value gets the left-hand set.
Widget<PlayerButtonPopup, GenericButtonPopupViewModel> WidgetScreens::PlayerButton(Scene& s, PlayerButtonType player,
                                                                                   SceneObject* parent) {
    const bool blue = player == PlayerButtonType::Blue;
    const std::string name = blue ? "Blue" : "Red";
    auto* root = Root(s, parent, name + "PlayerButtonWidget", 12);
    auto* panel = root->AddComponent<PlayerButtonPopup>();
    // Blue plays on the right, Red (or the bot's Black) on the left.
    Placement at{blue ? Vec2{1, 1} : Vec2{0, 1}, {250, 250}, {blue ? -40.0f : 40.0f, -40}};
    // The key pairs follow the seats: L and right Shift for the right-hand player, S and left
    // Shift for the left-hand one, so two people can share a keyboard without crossing hands.
    ButtonLook look{"HOLD", blue ? Palette::Blue : Palette::Red, UIShape::Circle, 52,
                    blue ? std::vector<SDL_Keycode>{SDLK_l, SDLK_RSHIFT} : std::vector<SDL_Keycode>{SDLK_s, SDLK_LSHIFT},
                    kRise};
    // The name prefix keeps the two seats' objects apart, since both screens can be built in one
    // scene.
    panel->_playerButton = K::Button(s, root, name + "PlayerButton", at, look);
    // The first pad plugged in plays Blue, the second Red.
    panel->_playerButton->GetComponent<UIButton>()->playerPad = blue ? 0 : 1;
    // Under HOLD, what holds it: the seat's keys, or its pad's button.
    SceneObject* face = panel->_playerButton->_effectObject;
    const GuideLook& guide = GuideLook::Get();
    auto* hint = face->AddComponent<InputHintLabel>();
    // Looks for the HOLD text before the key and pad labels are added below, as those hang under
    // the same object and a later search could return one of them. If no text is found, _label is
    // simply left as it was.
    if (auto* hold = face->GetComponentInChildren<UIText>())
        hint->_label = &hold->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {250, 70});
    // Uses the same numbers as playerPad above, 0 for Blue and 1 for Red. They have to agree, or
    // the hint would describe the other player's pad.
    hint->seat = blue ? 0 : 1;
    Placement under{{0.5f, 0.5f}, {230, 34}, {0, 40}};
    // The keys and the pad hint use one placement and so occupy the same spot. They are
    // alternatives, and the hint component gets both objects to pick from.
    hint->_keys = K::Box(s, face, name + "PlayerButtonKeys", under);
    K::Label(s, hint->_keys, blue ? guide.blueKeys : guide.leftKeys, guide.keysSize, guide.keysColor);
    hint->_pad = K::Box(s, face, name + "PlayerButtonPad", under);
    K::Label(s, hint->_pad, guide.padButton, guide.keysSize, guide.keysColor);
    auto* vm = AddViewModel<GenericButtonPopupViewModel>(s, root, name + "PlayerButton");
    SceneObject* host = &vm->Object();
    Command(host, vm->_showButtonGE, "_showButtonGE", [panel] { panel->OnShowPanelCallback(); });
    Command(host, vm->_hideButtonGE, "_hideButtonGE", [panel] { panel->OnHidePanelCallback(); });
    PanelChannels(panel, host, [vm] { vm->PopupShowedCallback(); }, [vm] { vm->PopupHidedCallback(); });
    ButtonEvents(host, panel->_playerButton, [vm] { vm->ButtonPressedCallback(); },
                 [vm] { vm->ButtonReleasedCallback(); }, [vm] { vm->ButtonEnteredNormalStateCallback(); },
                 [vm] { vm->ButtonClickedCallback(); });
    return {root, panel, vm};
}

// Builds the arrow that points at a player's button, with a tick to replace it. It uses the same
// left or right test as PlayerButton, and its offsets depend on that button's size and place: the
// button is 250 high and 40 off the bottom, so it reaches up to 290, and the arrow starts at 300.
Widget<PlayerButtonArrowPopup, ButtonArrowViewModel> WidgetScreens::PlayerButtonArrow(Scene& s, PlayerButtonType player,
                                                                                      SceneObject* parent) {
    const bool blue = player == PlayerButtonType::Blue;
    const std::string name = blue ? "Blue" : "Red";
    auto* root = Root(s, parent, name + "PlayerButtonArrowWidget", 14);
    auto* panel = root->AddComponent<PlayerButtonArrowPopup>();
    // Above the player's button, pointing down at it.
    Placement at{blue ? Vec2{1, 1} : Vec2{0, 1}, {250, 190}, {blue ? -40.0f : 40.0f, -300}};
    auto* arrow = K::Item(s, root, name + "Arrow", at, kInfoDrop);
    SceneObject* a = &arrow->Object();
    Placement hint{{0.5f, 0}, {300, 60}, {0, 0}};
    auto* holdMe = K::Label(s, a, "HOLD ME!", 38, Palette::Gold, true, &hint);
    holdMe->shadowOffset = {0, 4};
    Rimmed(holdMe, 4);
    // Anchored to the bottom of the item while the text is anchored to its top, so the head is the
    // part nearest the button.
    auto* tip = K::Box(s, a, "ArrowHead", {{0.5f, 1}, {110, 110}, {0, 0}});
    auto* head = K::Shape(tip, Palette::Gold, UIShape::TriangleDown);
    head->outline = 0;
    head->shadowOffset = {0, 6};
    panel->_arrow = arrow;
    // The tick hangs from the root and not from the arrow, so it can stay visible once the arrow
    // has gone. The extra 65 centres it where the arrow was: the arrow is 250 wide and the tick
    // 120, and half the difference is 65. Blue subtracts it because its offsets run inwards from
    // the right edge.
    auto* tick = K::Box(s, root, name + "ArrowSuccess", {at.anchor, {120, 120}, {at.offset.x + (blue ? -65.0f : 65.0f),
                                                                                 at.offset.y}});
    // The disc is given as a plain object with no animator of its own, unlike the arrow, so the
    // panel switches it as a whole together with the mark inside it.
    auto* disc = K::Shape(tick, Palette::Green, UIShape::Circle);
    disc->outline = 5;
    disc->outlineColor = Palette::White;
    auto* mark = K::Box(s, tick, "Tick", {{0.5f, 0.5f}, {70, 70}});
    K::Shape(mark, Palette::White, UIShape::Tick);
    panel->_successIconObject = tick;

    auto* vm = AddViewModel<ButtonArrowViewModel>(s, root, name + "PlayerButtonArrow");
    SceneObject* host = &vm->Object();
    Command(host, vm->_showPanelGE, "_showPanelGE", [panel] { panel->OnShowPanelCallback(); });
    Command(host, vm->_hidePanelGE, "_hidePanelGE", [panel] { panel->OnHidePanelCallback(); });
    PanelChannels(panel, host, [vm] { vm->PanelShowedCallback(); }, [vm] { vm->PanelHidedCallback(); });
    return {root, panel, vm};
}

namespace {
// A one-line prompt: its message as a single info item.
template <class VM>
Widget<GameGenericInfoPopup, VM> Prompt(Scene& s, SceneObject* parent, const std::string& name, int order,
                                        Animator* (*message)(Scene&, SceneObject*)) {
    // The builder for the message is a plain function pointer, so the lambdas passed in cannot
    // capture anything; what they need comes in through their two parameters. They must return the
    // animator of what they made, as that is what the panel shows and hides. VM needs the same
    // channel and callback names as used below.
    auto* root = Root(s, parent, name + "Widget", order);
    auto* panel = root->AddComponent<GameGenericInfoPopup>();
    panel->_message = message(s, root);
    auto* vm = AddViewModel<VM>(s, root, name);
    SceneObject* host = &vm->Object();
    Command(host, vm->_showPopupGE, "_showPopupGE", [panel] { panel->OnShowPanelCallback(); });
    Command(host, vm->_hidePopupGE, "_hidePopupGE", [panel] { panel->OnHidePanelCallback(); });
    PanelChannels(panel, host, [vm] { vm->PopupShowedCallback(); }, [vm] { vm->PopupHidedCallback(); });
    return {root, panel, vm};
}
}  // namespace

Widget<GameGenericInfoPopup, PressButtonPopupViewModel> WidgetScreens::PressButton(Scene& s, SceneObject* parent) {
    // The prompt is finished before the tip is added, so w already has its message card and its
    // show channel, and both are needed below.
    auto w = Prompt<PressButtonPopupViewModel>(s, parent, "PressButton", 20, [](Scene& sc, SceneObject* root) {
        // Narrow enough to leave both arrows' "HOLD ME!" labels (at the screen's
        // sides, above the player buttons) uncovered.
        auto* card = CardItem(sc, root, "PressButtonMessage", {{0.5f, 0}, {600, 150}, {0, 150}}, kInfoDrop);
        Line(sc, &card->Object(), "Hold your button", 46, Palette::Ink, -26, true);
        Line(sc, &card->Object(), "to open your wrestler's legs!", 30, Palette::Ink, 28);
        return card;
    });
    // The tip on playing well, in the first match of the run only (shown or
    // not as the prompt shows): on a dark plate at the foot of the screen,
    // between the HOLD buttons, clear of the wrestlers and the marker over
    // Blue. It hangs from the card, so it comes and goes with it.
    const GuideLook& guide = GuideLook::Get();
    // Hung from the bottom of the card, which ends 300 down the screen, so 392 more puts the
    // plate's lower edge at 692, 28 above the bottom. At 680 wide it covers x from 300 to 980, and
    // the HOLD buttons end at 290 and begin at 990, so 10 stays free on each side. Moving or
    // resizing the card moves the tip as well.
    auto* tip = K::Box(s, &w.panel->_message->Object(), "PressButtonTip", {{0.5f, 1}, {680, 44}, {0, 392}});
    K::Shape(tip, guide.tipPlate, UIShape::RoundedRect, 22);
    K::Label(s, tip, guide.tip, guide.tipSize, guide.tipColor, false);
    // A channel calls its newest listener first: the tip is set before the prompt shows.
    K::Listen(&w.viewModel->Object(), w.viewModel->_showPopupGE,
              [tip, matches = MatchesBegun()] { tip->SetActive(matches->Value <= 1); });
    return w;
}

// A single gold text with no card behind it, placed 80 above the centre; the size of 140 brings
// the wider rim from TextItem.
Widget<GameGenericInfoPopup, ReadyPopupViewModel> WidgetScreens::Ready(Scene& s, SceneObject* parent) {
    return Prompt<ReadyPopupViewModel>(s, parent, "Ready", 20, [](Scene& sc, SceneObject* root) {
        return TextItem(sc, root, "ReadyMessage", {{0.5f, 0.5f}, {900, 180}, {0, -80}}, kInfoPop, "READY?", 140,
                        Palette::Gold);
    });
}

// The same form as Ready and at the same height, with a slightly larger box and text, so one word
// takes the place of the other.
Widget<GameGenericInfoPopup, WrestlePopupViewModel> WidgetScreens::Wrestle(Scene& s, SceneObject* parent) {
    return Prompt<WrestlePopupViewModel>(s, parent, "Wrestle", 20, [](Scene& sc, SceneObject* root) {
        return TextItem(sc, root, "WrestleMessage", {{0.5f, 0.5f}, {1000, 190}, {0, -80}}, kInfoPop, "WRESTLE!", 150,
                        Palette::Red);
    });
}

// Builds the button for another match. It sits 70 above the bottom edge and is 112 high, so its
// top is at 538 on the 720-high layout. The won card is placed to end above that, so enlarging
// this button means checking that card too.
Widget<GenericButtonPopup, RetryButtonPopupViewModel> WidgetScreens::RetryButton(Scene& s, SceneObject* parent) {
    auto* root = Root(s, parent, "RetryButtonWidget", 38);
    auto* panel = root->AddComponent<GenericButtonPopup>();
    panel->_button = K::Button(s, root, "RetryButton", {{0.5f, 1}, {380, 112}, {0, -70}},
                               {"PLAY AGAIN", Palette::Green, UIShape::RoundedRect, 44, kMainKeys, kRise});
    auto* vm = AddViewModel<RetryButtonPopupViewModel>(s, root, "RetryButton");
    SceneObject* host = &vm->Object();
    Command(host, vm->_showPopupGE, "_showPopupGE", [panel] { panel->OnShowPanelCallback(); });
    Command(host, vm->_hidePopupGE, "_hidePopupGE", [panel] { panel->OnHidePanelCallback(); });
    PanelChannels(panel, host, [vm] { vm->PopupShowedCallback(); }, [vm] { vm->PopupHidedCallback(); });
    ButtonEvents(host, panel->_button, [vm] { vm->ButtonPressedCallback(); }, [vm] { vm->ButtonReleasedCallback(); },
                 [vm] { vm->ButtonEnteredNormalStateCallback(); }, [vm] { vm->ButtonClickedCallback(); });
    return {root, panel, vm};
}

// Builds the popup that opens a match. The card spans 135 to 465 and the button starts at 480, so
// only 15 separates them, and a further line of text has to fit inside the card as it is.
Widget<GameGenericWelcomePopup, WelcomePopupViewModel> WidgetScreens::Welcome(Scene& s, SceneObject* parent) {
    auto* root = Root(s, parent, "WelcomeWidget", 30);
    auto* panel = root->AddComponent<GameGenericWelcomePopup>();
    auto* card = CardItem(s, root, "WelcomeMessage", {{0.5f, 0.5f}, {760, 330}, {0, -60}}, kInfoPop);
    SceneObject* c = &card->Object();
    Line(s, c, "Welcome to the ring!", 52, Palette::Ink, -90, true);
    Line(s, c, "Knock your rival's head to the floor.", 30, Palette::Ink, -10);
    Line(s, c, "First to five stars wins the belt.", 30, Palette::Ink, 36);
    panel->_message = card;
    panel->_okeyButton = K::Button(s, root, "WelcomeOkayButton", {{0.5f, 0.5f}, {260, 100}, {0, 170}},
                                   {"LET'S GO!", Palette::Green, UIShape::RoundedRect, 38, kMainKeys});
    auto* vm = AddViewModel<WelcomePopupViewModel>(s, root, "Welcome");
    SceneObject* host = &vm->Object();
    // Every match opens with this popup: it counts them for the first match's tip.
    Command(host, vm->_showPopupGE, "_showPopupGE", [panel, matches = MatchesBegun()] {
        // The count goes up before the popup shows, so it reads 1 throughout the first match and 2
        // in the second. The tip in PressButton tests for a value of at most 1 and so appears in
        // the first match alone. Showing this popup twice in one match would count as two.
        matches->ApplyChange(1);
        panel->OnShowPanelCallback();
    });
    Command(host, vm->_hidePopupGE, "_hidePopupGE", [panel] { panel->OnHidePanelCallback(); });
    PanelChannels(panel, host, [vm] { vm->WelcomePopupShowedCallback(); }, [vm] { vm->WelcomePopupHidedCallback(); });
    ButtonEvents(host, panel->_okeyButton, [vm] { vm->OkeyButtonPressedCallback(); },
                 [vm] { vm->OkeyButtonReleasedCallback(); }, [vm] { vm->OkeyButtonEnteredNormalStateCallback(); },
                 [vm] { vm->OkeyButtonClickedCallback(); });
    return {root, panel, vm};
}

// Builds the pause popup. Its buttons are siblings of the card, but the card is centred on the
// screen, so the offsets of the title and the buttons can be compared directly: the lower button
// ends at 160 and the card at 220.
Widget<PausePopup, PausePopupViewModel> WidgetScreens::Pause(Scene& s, SceneObject* parent) {
    auto* root = Root(s, parent, "PauseWidget", 50);
    auto* panel = root->AddComponent<PausePopup>();
    auto* card = CardItem(s, root, "PauseBody", {{0.5f, 0.5f}, {560, 440}, {0, 0}}, kInfoPop);
    Line(s, &card->Object(), "PAUSED", 64, Palette::Ink, -150, true);
    panel->_popup = card;
    panel->_resumeButton = K::Button(s, root, "PauseResumeButton", {{0.5f, 0.5f}, {340, 100}, {0, -20}},
                                     {"RESUME", Palette::Green, UIShape::RoundedRect, 42,
                                      {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE, SDLK_ESCAPE, SDLK_p}});
    panel->_resumeButton->GetComponent<UIButton>()->padStart = true;  // Start pauses and resumes
    // Leaving the match has its own key, M, and none of the keys for resuming, so a hasty Enter or
    // Escape returns to the game instead of dropping it.
    panel->_mainButton = K::Button(s, root, "PauseMainButton", {{0.5f, 0.5f}, {340, 100}, {0, 110}},
                                   {"MAIN MENU", {130, 130, 140, 255}, UIShape::RoundedRect, 38, {SDLK_m}});
    auto* vm = AddViewModel<PausePopupViewModel>(s, root, "Pause");
    SceneObject* host = &vm->Object();
    // This panel's methods are named ShowPopupCallback and HidePopupCallback, not the
    // OnShowPanelCallback pair that the other screens use, so these lines can't be copied from
    // another builder unchanged.
    Command(host, vm->_showPopupGE, "_showPopupGE", [panel] { panel->ShowPopupCallback(); });
    Command(host, vm->_hidePopupGE, "_hidePopupGE", [panel] { panel->HidePopupCallback(); });
    PanelChannels(panel, host, [vm] { vm->PopupShowedCallback(); }, [vm] { vm->PopupHidedCallback(); });
    // The view model's EnteredIdle callbacks go in the third position, the one for the button's
    // return to its normal state.
    ButtonEvents(host, panel->_mainButton, [vm] { vm->MainButtonPressedCallback(); },
                 [vm] { vm->MainButtonReleasedCallback(); }, [vm] { vm->MainButtonEnteredIdleCallback(); },
                 [vm] { vm->MainButtonClickedCallback(); });
    ButtonEvents(host, panel->_resumeButton, [vm] { vm->ResumeButtonPressedCallback(); },
                 [vm] { vm->ResumeButtonReleasedCallback(); }, [vm] { vm->ResumeButtonEnteredIdleCallback(); },
                 [vm] { vm->ResumeButtonClickedCallback(); });
    return {root, panel, vm};
}

// Builds three banners, one per colour, that share a single view model. The view model is made
// before the loop because every pass wires its own panel to it.
ColourWidget<GameGenericInfoPopup, ScoresPopupViewModel> WidgetScreens::Scores(Scene& s, SceneObject* parent) {
    auto* root = Root(s, parent, "ScoresWidget", 22);
    auto* vm = AddViewModel<ScoresPopupViewModel>(s, root, "Scores");
    SceneObject* host = &vm->Object();
    // The panel array starts out empty and is filled in the loop by colour index, so the caller
    // finds a colour's panel at the number of its CharType.
    ColourWidget<GameGenericInfoPopup, ScoresPopupViewModel> w{root, {}, vm};
    // Holds pointers to the view model's fields, not copies of them, because Command stores the
    // new channel through the reference. Copies would take the channels and leave the view model's
    // own members empty.
    std::array<std::shared_ptr<Core::Events::GameEvent>*, 3> shows{&vm->_showBlackScoresPopupGE,
                                                                   &vm->_showBlueScoresPopupGE,
                                                                   &vm->_showRedScoresPopupGE};
    std::array<std::shared_ptr<Core::Events::GameEvent>*, 3> hides{&vm->_hideBlackScoresPopupGE,
                                                                   &vm->_hideBlueScoresPopupGE,
                                                                   &vm->_hideRedScoresPopupGE};
    // These names must follow the same order as the arrays of fields above: Black, Blue, Red. A
    // slip would still compile and would just name a channel after the wrong member.
    const std::array<const char*, 3> showNames{
        "_showBlackScoresPopupGE", "_showBlueScoresPopupGE", "_showRedScoresPopupGE"};
    const std::array<const char*, 3> hideNames{
        "_hideBlackScoresPopupGE", "_hideBlueScoresPopupGE", "_hideRedScoresPopupGE"};
    for (int i = 0; i < 3; ++i) {
        // The loop index is turned into a colour, so the enum's values have to be 0, 1 and 2 in
        // the order Black, Blue, Red used by the arrays. Reordering the enum would connect one
        // colour's banner to another's channels.
        auto colour = static_cast<CharType>(i);
        std::string name = ColourName(colour);
        // Each colour gets its own object, stretched over the root, so that its panel can be shown
        // without touching the other two.
        auto* o = s.CreateObject(name + "ScoresPopup", root);
        o->AddComponent<RectTransform>()->Stretch();
        auto* panel = o->AddComponent<GameGenericInfoPopup>();
        auto* banner = CardItem(s, o, name + "ScoresBanner", {{0.5f, 0.5f}, {700, 150}, {0, -130}}, kInfoPop,
                                ColourOf(colour));
        std::string text = name + " scores!";
        // Turns "Blue scores!" into "BLUE SCORES!". The cast to unsigned char is needed because
        // toupper is undefined for negative values, which a plain char may hold.
        for (auto& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        K::Label(s, &banner->Object(), text, 70, Palette::White)->shadowOffset = {0, 5};
        panel->_message = banner;
        Command(host, *shows[i], showNames[i], [panel] { panel->OnShowPanelCallback(); });
        Command(host, *hides[i], hideNames[i], [panel] { panel->OnHidePanelCallback(); });
        // The view model has a separate pair of methods for each colour, so the pair is picked
        // here. A colour that matched no case would leave both functions empty.
        std::function<void()> showed, hided;
        switch (colour) {
            case CharType::Black:
                showed = [vm] { vm->BlackScoresPopupShowedCallback(); };
                hided = [vm] { vm->BlackScoresPopupHidedCallback(); };
                break;
            case CharType::Blue:
                showed = [vm] { vm->BlueScoresPopupShowedCallback(); };
                hided = [vm] { vm->BlueScoresPopupHidedCallback(); };
                break;
            case CharType::Red:
                showed = [vm] { vm->RedScoresPopupShowedCallback(); };
                hided = [vm] { vm->RedScoresPopupHidedCallback(); };
                break;
        }
        PanelChannels(panel, host, showed, hided);
        w.panels[i] = panel;
    }
    return w;
}

// Builds one wrestler's row of five stars, with the strip behind it, the empty slots, the gold
// stars and their effects. The holder panel gives the orders for single stars, while each star and
// each effect reports its own completion to the shared view model.
StarHolderWidget WidgetScreens::ScoreStarsHolder(Scene& s, CharType colour, SceneObject* parent) {
    const std::string name = ColourName(colour);
    auto* root = Root(s, parent, name + "ScoreStarsHolderWidget", 15);
    StarHolderWidget w;
    w.root = root;
    // Blue's row sits top right, the left-hand wrestler's top left, each
    // leaving the top centre to the HUD's pause button.
    const bool right = colour == CharType::Blue;
    // The row is 440 by 88 and starts 30 in from its side. On a 1280-wide layout that is x from 30
    // to 470 on the left and 810 to 1250 for Blue, well clear of the pause button between 590 and
    // 690.
    auto* row = K::Box(s, root, name + "StarRow",
                       {right ? Vec2{1, 0} : Vec2{0, 0}, {5 * kStarPitch, kStarPitch}, {right ? -30.0f : 30.0f, 34}});
    auto* panel = row->AddComponent<ScoreStarsHolderPopup>();
    w.panel = panel;
    // A solid strip in a deep shade of the colour under the row, made first so
    // it draws first: skies, suns and walls never show through the stars.
    const Color tint = ColourOf(colour);
    // Mixes the tint with a grey level: k is the tint's share, the rest comes from towards, and
    // 0.5 rounds to the nearest whole number. With k at 0.5 and towards at 255, a channel of 200
    // becomes 100 + 127.5 + 0.5 = 228. A low towards darkens and 255 lightens. For k between 0 and
    // 1 the result stays between the two inputs, so it fits a byte.
    auto shade = [tint](float k, float towards) {
        auto ch = [&](uint8_t v) { return static_cast<uint8_t>(v * k + towards * (1 - k) + 0.5f); };
        return Color{ch(tint.r), ch(tint.g), ch(tint.b), 255};
    };
    // Slightly larger than the row, 456 by 92, so it stands out 8 at each end and 2 above and
    // below. The row itself keeps its exact size, which the slot offsets depend on.
    auto* strip = K::Item(s, row, name + "StarStrip", {{0.5f, 0.5f}, {5 * kStarPitch + 16, kStarPitch + 4}}, kPop);
    auto* stripImg = K::Shape(&strip->Object(), shade(0.45f, 18), UIShape::RoundedRect, 24);
    stripImg->outline = 3;
    stripImg->outlineColor = shade(0.7f, 255);
    stripImg->shadowOffset = {0, 5};
    panel->_strip = strip;
    auto* vm = AddViewModel<ScoreStarsHolderPopupViewModel>(s, root, name + "ScoreStarsHolder");
    w.viewModel = vm;
    SceneObject* host = &vm->Object();
    for (int i = 0; i < 5; ++i) {
        // Stars fill from the outer edge towards the centre of the screen.
        int place = right ? 4 - i : i;
        // The name and the array index follow the order of filling, and only place follows the
        // screen. Blue's first star has place 4 and starts at 4 * 88 + 5 = 357, at the right end
        // of the row; the other side's first star starts at 5.
        auto* slot = K::Item(s, row, name + "StarSlot" + std::to_string(i + 1),
                             {{0, 0.5f}, {kStarSize, kStarSize}, {place * kStarPitch + (kStarPitch - kStarSize) / 2, 0}},
                             kPop);
        // An empty slot is the colour, dimmed: the row reads as its wrestler's.
        auto* slotImg = K::Shape(&slot->Object(), shade(0.55f, 70), UIShape::Star);
        slotImg->outline = 4;
        slotImg->outlineColor = shade(0.5f, 255);
        panel->_slots[i] = slot;
        // The gold star is a child of its slot and has an animator of its own, so it can pop in or
        // be reset while the empty slot stays visible.
        auto* starItem = K::Item(s, &slot->Object(), name + "Star" + std::to_string(i + 1),
                                 {{0.5f, 0.5f}, {kStarSize, kStarSize}}, kStarPop);
        auto* starImg = K::Shape(&starItem->Object(), Palette::Gold, UIShape::Star);
        starImg->outline = 4;
        starImg->outlineColor = ColourOf(colour);
        // The component sits on the very object it animates and is given that object's animator,
        // which is what the panel's star commands work through.
        auto* star = starItem->Object().AddComponent<ScoreStarComponent>();
        star->_star = starItem;
        // Made after the star and so drawn over it. It is 10 larger, which lets it reach 5 beyond
        // the star on every side.
        auto* effectItem = K::Item(s, &slot->Object(), name + "StarEffect" + std::to_string(i + 1),
                                   {{0.5f, 0.5f}, {kStarSize + 10, kStarSize + 10}}, kStarEffect);
        K::Shape(&effectItem->Object(), {255, 240, 170, 255}, UIShape::Star);
        auto* effect = effectItem->Object().AddComponent<ScoreStarEffectComponent>();
        effect->_effect = effectItem;
        w.stars[i] = star;
        w.effects[i] = effect;
        // All five stars call the same two view model methods, with nothing to say which star has
        // finished. The view model has to know that from the command it gave last. The effects
        // below work the same way with a pair of their own.
        PanelChannels(star, host, [vm] { vm->AScoreStarShowedCallback(); }, [vm] { vm->AScoreStarHidedCallback(); });
        PanelChannels(effect, host, [vm] { vm->AScoreStarEffectShowed(); }, [vm] { vm->AScoreStarEffectHided(); });
    }
    // The panel has named fields in place of an array, so they are copied over one by one. Star
    // one is index 0, the outermost star, to match the order in which the row fills.
    panel->_starOneObj = w.stars[0];
    panel->_starTwoObj = w.stars[1];
    panel->_starThreeObj = w.stars[2];
    panel->_starFourObj = w.stars[3];
    panel->_starFiveObj = w.stars[4];
    panel->_starOneEffectObj = w.effects[0];
    panel->_starTwoEffectObj = w.effects[1];
    panel->_starThreeEffectObj = w.effects[2];
    panel->_starFourEffectObj = w.effects[3];
    panel->_starFiveEffectObj = w.effects[4];

    Command(host, vm->_showScoreStarHolder, "_showScoreStarHolder", [panel] { panel->OnShowPanelCallback(); });
    Command(host, vm->_hideScoreStarHolder, "_hideScoreStarHolder", [panel] { panel->OnHidePanelCallback(); });
    Command(host, vm->_resetScoreStarHolder, "_resetScoreStarHolder", [panel] { panel->ResetPopupStarsCallback(); });
    // Every star and every effect has its own command channel, so a star can be shown without its
    // effect.
    Command(host, vm->_showScoreStarOne, "_showScoreStarOne", [panel] { panel->ShowStarOneCallback(); });
    Command(host, vm->_showScoreStarTwo, "_showScoreStarTwo", [panel] { panel->ShowStarTwoCallback(); });
    Command(host, vm->_showScoreStarThree, "_showScoreStarThree", [panel] { panel->ShowStarThreeCallback(); });
    Command(host, vm->_showScoreStarFour, "_showScoreStarFour", [panel] { panel->ShowStarFourCallback(); });
    Command(host, vm->_showScoreStarFive, "_showScoreStarFive", [panel] { panel->ShowStarFiveCallback(); });
    Command(host, vm->_showScoreStarEffectOne, "_showScoreStarEffectOne",
            [panel] { panel->ShowStarOneEffectCallback(); });
    Command(host, vm->_showScoreStarEffectTwo, "_showScoreStarEffectTwo",
            [panel] { panel->ShowStarTwoEffectCallback(); });
    Command(host, vm->_showScoreStarEffectThree, "_showScoreStarEffectThree",
            [panel] { panel->ShowStarThreeEffectCallback(); });
    Command(host, vm->_showScoreStarEffectFour, "_showScoreStarEffectFour",
            [panel] { panel->ShowStarFourEffectCallback(); });
    Command(host, vm->_showScoreStarEffectFive, "_showScoreStarEffectFive",
            [panel] { panel->ShowStarFiveEffectCallback(); });
    // These are the completion channels of the row as a whole, apart from those of the single
    // stars wired in the loop.
    PanelChannels(panel, host, [vm] { vm->PopupShowedCallback(); }, [vm] { vm->PopupHidedCallback(); });
    return w;
}

// Builds the large star and the label for the colour that wins one, following the pattern of
// Scores: one view model, three stretched objects and arrays in the order Black, Blue, Red.
ColourWidget<WinsStarComponent, WinsStarPopupViewModel> WidgetScreens::WinsStar(Scene& s, SceneObject* parent) {
    auto* root = Root(s, parent, "WinsStarWidget", 36);
    auto* vm = AddViewModel<WinsStarPopupViewModel>(s, root, "WinsStar");
    SceneObject* host = &vm->Object();
    ColourWidget<WinsStarComponent, WinsStarPopupViewModel> w{root, {}, vm};
    using Ch = std::shared_ptr<Core::Events::GameEvent>;
    // Pointers to the view model's own members, so the channels made in the loop end up there.
    std::array<Ch*, 3> shows{&vm->_showBlackWinsStarGE, &vm->_showBlueWinsStarGE, &vm->_showRedWinsStarGE};
    std::array<Ch*, 3> hides{&vm->_hideBlackWinsStarGE, &vm->_hideBlueWinsStarGE, &vm->_hideRedWinsStarGE};
    const std::array<const char*, 3> showNames{"_showBlackWinsStarGE", "_showBlueWinsStarGE", "_showRedWinsStarGE"};
    const std::array<const char*, 3> hideNames{"_hideBlackWinsStarGE", "_hideBlueWinsStarGE", "_hideRedWinsStarGE"};
    for (int i = 0; i < 3; ++i) {
        auto colour = static_cast<CharType>(i);
        std::string name = ColourName(colour);
        auto* o = s.CreateObject(name + "WinsStar", root);
        o->AddComponent<RectTransform>()->Stretch();
        auto* panel = o->AddComponent<WinsStarComponent>();
        // Centred 150 above the middle and 210 across, the star ends at 315 on the 720-high
        // layout, which is exactly where the label's box begins.
        auto* star = K::Item(s, o, name + "WinsStarStar", {{0.5f, 0.5f}, {210, 210}, {0, -150}}, kStarPop);
        auto* img = K::Shape(&star->Object(), Palette::Gold, UIShape::Star);
        img->outline = 7;
        img->outlineColor = ColourOf(colour);
        img->shadowOffset = {0, 10};
        panel->_star = star;
        std::string text = name + " wins!";
        for (auto& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // Black is swapped for white because black letters with a dark rim would be hard to read;
        // the other colours are used as they are. The star and the label are separate items with
        // different controllers, so the panel holds both.
        panel->_label = TextItem(s, o, name + "WinsStarLabel", {{0.5f, 0.5f}, {900, 100}, {0, 5}}, kInfoPop, text, 80,
                                 ColourOf(colour) == Palette::Black ? Palette::White : ColourOf(colour));
        Command(host, *shows[i], showNames[i], [panel] { panel->OnShowPanelCallback(); });
        Command(host, *hides[i], hideNames[i], [panel] { panel->OnHidePanelCallback(); });
        std::function<void()> showed, hided;
        switch (colour) {
            case CharType::Black:
                showed = [vm] { vm->BlackWinsStarShowedCallback(); };
                hided = [vm] { vm->BlackWinsStarHidedCallback(); };
                break;
            case CharType::Blue:
                showed = [vm] { vm->BlueWinsStarShowedCallback(); };
                hided = [vm] { vm->BlueWinsStarHidedCallback(); };
                break;
            case CharType::Red:
                showed = [vm] { vm->RedWinsStarShowedCallback(); };
                hided = [vm] { vm->RedWinsStarHidedCallback(); };
                break;
        }
        PanelChannels(panel, host, showed, hided);
        w.panels[i] = panel;
    }
    return w;
}

// Builds the final card for each colour, again with one view model for three panels. It differs
// from the other two colour screens in that its show command also writes text, since the score
// isn't known when the card is built.
ColourWidget<GameGenericInfoPopup, WonPopupViewModel> WidgetScreens::Won(Scene& s, SceneObject* parent) {
    auto* root = Root(s, parent, "WonWidget", 34);
    auto* vm = AddViewModel<WonPopupViewModel>(s, root, "Won");
    SceneObject* host = &vm->Object();
    ColourWidget<GameGenericInfoPopup, WonPopupViewModel> w{root, {}, vm};
    using Ch = std::shared_ptr<Core::Events::GameEvent>;
    std::array<Ch*, 3> shows{&vm->_showBlackWonPopupGE, &vm->_showBlueWonPopupGE, &vm->_showRedWonPopupGE};
    std::array<Ch*, 3> hides{&vm->_hideBlackWonPopupGE, &vm->_hideBlueWonPopupGE, &vm->_hideRedWonPopupGE};
    const std::array<const char*, 3> showNames{"_showBlackWonPopupGE", "_showBlueWonPopupGE", "_showRedWonPopupGE"};
    const std::array<const char*, 3> hideNames{"_hideBlackWonPopupGE", "_hideBlueWonPopupGE", "_hideRedWonPopupGE"};
    for (int i = 0; i < 3; ++i) {
        auto colour = static_cast<CharType>(i);
        std::string name = ColourName(colour);
        auto* o = s.CreateObject(name + "WonPopup", root);
        o->AddComponent<RectTransform>()->Stretch();
        auto* panel = o->AddComponent<GameGenericInfoPopup>();
        // Between the star rows and the HUD's back button above and the retry
        // button below, covering none of them.
        auto* card = CardItem(s, o, name + "WonCard", {{0.5f, 0.5f}, {720, 290}, {0, -18}}, kInfoFade);
        // Anchored to the bottom of the card and 10 narrower than it, so a border of 5 shows at
        // the sides and below.
        auto* band = K::Box(s, &card->Object(), "Band", {{0.5f, 1}, {710, 110}, {0, -5}});
        K::Shape(band, ColourOf(colour), UIShape::RoundedRect, 28);
        Placement at{{0.5f, 0.5f}, {710, 80}, {0, 0}};
        K::Label(s, band, name + " takes the belt!", 52, Palette::White, true, &at);
        const GuideLook& guide = GuideLook::Get();
        Line(s, &card->Object(), "MATCH OVER", 34, {110, 104, 120, 255}, -112, true);
        Placement scoreAt{{0.5f, 0.5f}, {680, guide.wonScoreSize * 1.3f}, {0, -64}};
        // Created empty and filled by the show listener, which keeps the pointer. The label is a
        // child of the card and lives as long as the panel does.
        auto* score = K::Label(s, &card->Object(), "", guide.wonScoreSize, guide.wonScoreColor, true, &scoreAt);
        // Gives the text's object a name per colour, so the three score labels can be told apart
        // in the scene.
        score->Object().name = name + "WonScore";
        Line(s, &card->Object(), guide.wonHint, 25, Palette::Ink, -6);
        panel->_message = card;
        // The final score, winner first, written as the card shows (once a match).
        auto& db = AssetDatabase::Instance();
        using Core::Variables::IntVariable;
        // The variables are looked up once, when the screen is built, and the listener keeps
        // shared pointers to them. Their values are read later, at each show, so the card gets the
        // score of the match that has just ended.
        Command(host, *shows[i], showNames[i],
                [panel, score, colour, type = db.GetOrCreate<IntVariable>("Match/GameType"),
                 blueStars = db.GetOrCreate<IntVariable>("Match/BlueScore"),
                 redStars = db.GetOrCreate<IntVariable>("Match/RedScore"),
                 blackStars = db.GetOrCreate<IntVariable>("Match/BlackScore")] {
            const int blue = blueStars->Value;
            // The left-hand score is Red's when the game type is 2 and Black's for any other
            // value. Reading the wrong one would show the score of a wrestler who took no part.
            const int other = (type->Value == 2 ? redStars : blackStars)->Value;
            const bool blueWon = colour == CharType::Blue;
            // Puts the winner's stars first. If Blue has 5 and Red 3, Blue's card reads "5 : 3";
            // if Red has 5 and Blue 3, Red's card also reads "5 : 3", because it takes other
            // before blue.
            score->text.assign(std::to_string(blueWon ? blue : other));
            score->text.append(" : ");
            score->text.append(std::to_string(blueWon ? other : blue));
            // Comes after the text is complete, so the card never starts to appear with an empty
            // or an old score.
            panel->OnShowPanelCallback();
        });
        Command(host, *hides[i], hideNames[i], [panel] { panel->OnHidePanelCallback(); });
        std::function<void()> showed, hided;
        switch (colour) {
            case CharType::Black:
                showed = [vm] { vm->BlackPopupShowedCallback(); };
                hided = [vm] { vm->BlackPopupHidedCallback(); };
                break;
            case CharType::Blue:
                showed = [vm] { vm->BluePopupShowedCallback(); };
                hided = [vm] { vm->BluePopupHidedCallback(); };
                break;
            case CharType::Red:
                showed = [vm] { vm->RedPopupShowedCallback(); };
                hided = [vm] { vm->RedPopupHidedCallback(); };
                break;
        }
        PanelChannels(panel, host, showed, hided);
        // Stored under the same index that chose the colour, as in the other two colour screens,
        // so callers can look all three up in the same way.
        w.panels[i] = panel;
    }
    return w;
}

}  // namespace UI::Authoring
