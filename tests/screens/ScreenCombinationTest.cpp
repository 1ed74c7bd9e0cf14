// Screens together, as a match shows them: at the reference size nothing
// that is on screen at the same time covers another piece, the end of a
// match keeps its way back (the HUD's button) reachable by every input, and
// each wrestler's lines name the same wrestler in the same voice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIInput.h"
#include "screens/Model/GamePlayModel.h"
#include "screens/Model/PausePopupModel.h"
#include "screens/Model/PlayerButtonArrowPopupModel.h"
#include "screens/Model/PlayerButtonPopupModel.h"
#include "screens/Model/PressButtonPopupModel.h"
#include "screens/Model/RetryButtonPopupModel.h"
#include "screens/Model/ScoreStarsHolderModel.h"
#include "screens/Model/ScoresPopupModel.h"
#include "screens/Model/WonPopupModel.h"
#include "tests/screens/ScreenStack.h"

namespace {

using namespace UI::MetaMVVM;
using namespace Testing::Screens;

// Every match screen built, their models taken, and a way to show one and
// wait for its completion.
struct MatchScreens : Stack {
    // All eight pointers stay null until their screen announces its model, so wait for Announced()
    // before running any show.
    std::shared_ptr<Model::IPressButtonPopupModel> press;
    std::shared_ptr<Model::IPlayerButtonPopupModel> buttons;
    std::shared_ptr<Model::IPlayerButtonArrowPopupModel> arrows;
    std::shared_ptr<Model::IGamePlayModel> hud;
    std::shared_ptr<Model::IScoreStarsHolderModel> holders;
    std::shared_ptr<Model::IScoresPopupModel> scores;
    std::shared_ptr<Model::IWonPopupModel> won;
    std::shared_ptr<Model::IRetryButtonPopupModel> retry;
    // One counter serves all eight screens. It doesn't say which screen finished, which is enough
    // because Show starts one at a time.
    int showed = 0;

    // The Stack base has already opened the scene build, so every screen and listener is added
    // here before Ready() closes it. A listener added later could miss its model's announcement.
    MatchScreens() {
        for (auto build : {Authoring::BuildPressButtonScreen, Authoring::BuildPlayerButtonScreen,
                           Authoring::BuildPlayerButtonArrowScreen, Authoring::BuildGamePlayScreen,
                           Authoring::BuildScoreStarsHolderScreen, Authoring::BuildScoresScreen,
                           Authoring::BuildWonScreen, Authoring::BuildRetryButtonScreen})
            Build(build);
        // The callbacks differ in what they pass (nothing, a player or a colour), so the lambda
        // accepts any arguments. Each copy raises the same counter through `this`, so the object
        // must stay where it was constructed.
        auto count = [this](auto&&...) { ++showed; };
        // Storing the model and hooking its callback happen in the same announcement, so the count
        // is in place before a show can be asked for through the pointer.
        Take(host, ready.pressButton, [this, count](std::shared_ptr<Model::IPressButtonPopupModel> m) {
            press = m;
            m->ShowedCallback() += count;
        });
        Take(host, ready.playerButton, [this, count](std::shared_ptr<Model::IPlayerButtonPopupModel> m) {
            buttons = m;
            m->ShowedCallback() += count;
        });
        Take(host, ready.playerButtonArrow, [this, count](std::shared_ptr<Model::IPlayerButtonArrowPopupModel> m) {
            arrows = m;
            m->ShowedCallback() += count;
        });
        Take(host, ready.gamePlay, [this, count](std::shared_ptr<Model::IGamePlayModel> m) {
            hud = m;
            m->ShowedCallback() += count;
        });
        Take(host, ready.scoreStarsHolder, [this, count](std::shared_ptr<Model::IScoreStarsHolderModel> m) {
            holders = m;
            m->HolderShowedCallback() += count;
        });
        Take(host, ready.scores, [this, count](std::shared_ptr<Model::IScoresPopupModel> m) {
            scores = m;
            m->PopupShowedCallback() += count;
        });
        Take(host, ready.won, [this, count](std::shared_ptr<Model::IWonPopupModel> m) {
            won = m;
            m->PopupShowedCallback() += count;
        });
        Take(host, ready.retryButton, [this, count](std::shared_ptr<Model::IRetryButtonPopupModel> m) {
            retry = m;
            m->PopupShowedCallback() += count;
        });
        // Ends the build and runs two steps. Anything built or listened for must come above this
        // call.
        Stack::Ready();
    }
    // False if even one model is still missing when StepUntil gives up after 600 steps.
    bool Announced() {
        return StepUntil([this] { return press && buttons && arrows && hud && holders && scores && won && retry; });
    }
    // Runs the show commands one after the other, each waiting for its showed callback.
    bool Show(const std::vector<std::function<void(MatchScreens&)>>& shows) {
        for (const auto& show : shows) {
            // Read before the command runs, because a screen may complete within the call. Taken
            // afterwards, the count would already include that completion and the wait would run
            // out.
            const int before = showed;
            show(*this);
            // With two shows done, `before` is 2 and the wait ends at 3. On a timeout the
            // remaining shows are skipped.
            if (!StepUntil([&] { return showed > before; })) return false;
        }
        t.Step(5);
        return true;
    }
};

using ShowFn = std::function<void(MatchScreens&)>;
// These factories only describe a show. The case tables are built before any MatchScreens exists,
// so the instance is passed in when the show runs.
ShowFn Press() {
    return [](MatchScreens& s) { s.press->ShowCommand()(); };
}
// The player is captured by value because the returned function outlives this call. Blue and Red
// go through the same model, as two shows with a completion each.
ShowFn Button(PlayerButtonType p) {
    return [p](MatchScreens& s) { s.buttons->ShowCommand()(p); };
}
ShowFn Arrow(PlayerButtonType p) {
    return [p](MatchScreens& s) { s.arrows->ShowCommand()(p); };
}
ShowFn Hud() {
    return [](MatchScreens& s) { s.hud->ShowCommand()(); };
}
ShowFn Holder(CharType c) {
    return [c](MatchScreens& s) { s.holders->ShowHolderCommand()(c); };
}
ShowFn Scores(CharType c) {
    return [c](MatchScreens& s) { s.scores->ShowPopupCommand()(c); };
}
ShowFn Won(CharType c) {
    return [c](MatchScreens& s) { s.won->ShowPopupCommand()(c); };
}
ShowFn Retry() {
    return [](MatchScreens& s) { s.retry->ShowPopupCommand()(); };
}

// The comparisons are strict, so pieces that merely touch don't overlap: one from x 0 to 100 and
// one starting at 100 fail 100 < 100.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The object `name`, or its child `child` ("BlueArrow/Label").
Engine::SceneObject* Object(Engine::Scene& scene, const std::string& path) {
    // Only the first slash splits the path, so "BlackWonCard/Band" looks up BlackWonCard and then
    // its child Band. The parent must exist, since the lookup result is dereferenced at once.
    const auto slash = path.find('/');
    if (slash == std::string::npos) return scene.Find(path);
    return scene.Find(path.substr(0, slash))->FindChild(path.substr(slash + 1));
}

// A plain name goes through RectOf, which passes over objects without a RectTransform that share
// the widget's name. A path names one child, which must carry a RectTransform itself.
Engine::Rect Piece(Engine::Scene& scene, const std::string& path) {
    if (path.find('/') == std::string::npos) return RectOf(scene, path);
    return Object(scene, path)->GetComponent<Engine::RectTransform>()->ScreenRect();
}

// For failure messages only. The int casts cut toward zero, so a piece at x = -0.5 fails the
// bounds check yet prints as 0.
std::string Describe(const Engine::Rect& r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) + "x" +
           std::to_string(int(r.h)) + ")";
}

}  // namespace

// What is on screen together never overlaps, and all of it fits the
// 1280x720 reference canvas: one player (Blue right, Black left) and two
// (Blue right, Red left).
TEST(ScreenCombinationTest, ScreensShownTogetherLeaveEachOtherUncovered) {
    using P = PlayerButtonType;
    using C = CharType;
    // `shows` run in order, and `pieces` names one object for each show. A screen added to `shows`
    // alone would be put up but not checked.
    struct Case {
        const char* name;
        std::vector<ShowFn> shows;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases = {
        {"set-up, one player",
         {Holder(C::Black), Holder(C::Blue), Press(), Button(P::Blue), Arrow(P::Blue)},
         {"BlackStarRow", "BlueStarRow", "PressButtonMessage", "BluePlayerButton", "BlueArrow/Label"}},
        {"set-up, two players",
         {Holder(C::Red), Holder(C::Blue), Press(), Button(P::Blue), Arrow(P::Blue), Button(P::Red), Arrow(P::Red)},
         {"RedStarRow", "BlueStarRow", "PressButtonMessage", "BluePlayerButton", "BlueArrow/Label", "RedPlayerButton",
          "RedArrow/Label"}},
        {"play, two players",
         {Holder(C::Red), Holder(C::Blue), Hud(), Button(P::Blue), Button(P::Red)},
         {"RedStarRow", "BlueStarRow", "HUDPauseButton", "BluePlayerButton", "RedPlayerButton"}},
        {"a score",
         {Holder(C::Black), Holder(C::Blue), Button(P::Blue), Scores(C::Blue)},
         {"BlackStarRow", "BlueStarRow", "BluePlayerButton", "BlueScoresBanner"}},
        {"match won, one player",
         {Holder(C::Black), Holder(C::Blue), Won(C::Black), Retry(), Hud()},
         {"BlackStarRow", "BlueStarRow", "BlackWonCard", "RetryButton", "HUDPauseButton"}},
        {"match won, two players",
         {Holder(C::Red), Holder(C::Blue), Won(C::Blue), Retry(), Hud()},
         {"RedStarRow", "BlueStarRow", "BlueWonCard", "RetryButton", "HUDPauseButton"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each case, so no screen from an earlier combination is left standing.
        MatchScreens s;
        ASSERT_TRUE(s.Announced());
        ASSERT_TRUE(s.Show(c.shows));
        std::vector<Engine::Rect> rects;
        for (const auto& piece : c.pieces) {
            rects.push_back(Piece(s.t.scene(), piece));
            // This reference into the vector holds only until the next push_back, so it must not
            // be kept beyond this pass.
            const auto& r = rects.back();
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 1280 && r.y + r.h <= 720)
                << piece << " leaves the screen " << Describe(r);
        }
        // Starting j at i + 1 compares each pair once and no piece with itself: five pieces give
        // ten checks, seven give 21.
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(Overlap(rects[i], rects[j]))
                    << c.pieces[i] << " " << Describe(rects[i]) << " covers " << c.pieces[j] << " "
                    << Describe(rects[j]);
    }
}

// After a match the HUD's button is the way back to the menu: with the won
// popup, the retry button and the star rows up, it answers the mouse, a
// finger and its keys, and the retry button answers its own keys.
TEST(ScreenCombinationTest, AtTheEndOfAMatchTheBackButtonAndRetryAnswerEveryInput) {
    MatchScreens s;
    ASSERT_TRUE(s.Announced());
    ASSERT_TRUE(s.Show({Holder(CharType::Black), Holder(CharType::Blue), Won(CharType::Black), Retry(), Hud()}));
    std::vector<std::string> events;
    // The HUD model knows this click as a pause. The test records it as "back" because that is its
    // role once a match is over.
    s.hud->PauseClickedCallback() += [&] { events.push_back("back"); };
    s.retry->RetryButtonClickedCallback() += [&] { events.push_back("retry"); };

    using T = Engine::InputEventType;
    // Both centres are read once, after the shows have completed, and reused by every pointer case
    // below. The buttons must therefore stay in place when clicked.
    const Engine::Vec2 back = CentreOf(s.t.scene(), "HUDPauseButton");
    const Engine::Vec2 retry = CentreOf(s.t.scene(), "RetryButton");
    struct Case {
        const char* name;
        std::vector<Engine::InputEvent> input;
        const char* expected;
    };
    // Each input is a down followed by its up. Both finger events carry id 4, so they describe one
    // touch.
    const std::vector<Case> cases = {
        {"mouse on the back button", {At(T::PointerDown, back), At(T::PointerUp, back)}, "back"},
        {"finger on the back button", {At(T::FingerDown, back, 4), At(T::FingerUp, back, 4)}, "back"},
        {"Escape", {Key(T::KeyDown, SDLK_ESCAPE), Key(T::KeyUp, SDLK_ESCAPE)}, "back"},
        {"P", {Key(T::KeyDown, SDLK_p), Key(T::KeyUp, SDLK_p)}, "back"},
        {"mouse on retry", {At(T::PointerDown, retry), At(T::PointerUp, retry)}, "retry"},
        {"Enter", {Key(T::KeyDown, SDLK_RETURN), Key(T::KeyUp, SDLK_RETURN)}, "retry"},
        {"Space", {Key(T::KeyDown, SDLK_SPACE), Key(T::KeyUp, SDLK_SPACE)}, "retry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The screens and handlers are shared by all cases, so the list is emptied to keep one
        // case's clicks out of the next.
        events.clear();
        for (const auto& e : c.input) {
            Engine::Input::Deliver(e);
            // Stepping after every event keeps the down and the up in separate steps, as a real
            // tap would be.
            s.t.Step(3);
        }
        s.t.Step(10);
        // Comparing the whole list also catches a click that arrives twice or reaches the other
        // button as well.
        EXPECT_EQ(events, std::vector<std::string>{c.expected});
    }
}

// The scores popup, the wins star and the won popup speak of each wrestler
// by its colour and all in one voice (an exclamation).
TEST(ScreenCombinationTest, EachWrestlersLinesNameItTheSameWay) {
    // No show is run here: the lines are read from the widgets as they were built, so no models
    // are taken.
    Stack s;
    s.Build(Authoring::BuildScoresScreen);
    s.Build(Authoring::BuildWinsStarScreen);
    s.Build(Authoring::BuildWonScreen);
    s.Ready();
    // Gives the first text found under the object, so an object holding several is judged by that
    // one.
    auto text = [&](const std::string& object) {
        std::vector<Engine::UIText*> texts;
        Object(s.t.scene(), object)->GetComponentsInChildren<Engine::UIText>(texts, true);
        return texts.empty() ? std::string() : texts.front()->text;
    };
    // Works on a copy, leaving the original spelling for the failure message. The unsigned char
    // parameter matters because std::tolower is undefined for negative values, which a plain char
    // may hold.
    auto lower = [](std::string t) {
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
        return t;
    };
    for (const std::string colour : {"Black", "Blue", "Red"}) {
        SCOPED_TRACE(colour);
        for (const std::string& line :
             {text(colour + "ScoresBanner"), text(colour + "WinsStarLabel"), text(colour + "WonCard/Band")}) {
            // rfind from position 0 can match only at the very start: "Blue scores!" gives 0,
            // while "Go blue!" gives npos and fails.
            EXPECT_EQ(lower(line).rfind(lower(colour), 0), 0u) << "\"" << line << "\" starts with the colour";
            EXPECT_EQ(line.back(), '!') << "\"" << line << "\"";
        }
    }
}
