/*
 * Fills a scene with the game's screens over a painted backdrop and draws up the list of pictures
 * to take of them. The screens hand their models to GalleryModels over the ready channels, while
 * each shot on GalleryDirector holds a readiness test, the steps that bring a screen up and the
 * steps that put it away. The shots refer to the fields of GalleryModels rather than to copies, so
 * the list can be made while those fields are still empty. Shots of single screens come first,
 * those of combined screens after them.
 */
#include "scenes/Gallery.h"

#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphics.h"
#include "ui/Authoring/WidgetKit.h"
#include "scenes/GalleryCombos.h"
#include "scenes/GalleryDirector.h"
#include "scenes/GalleryModels.h"
#include "scenes/ScreenLayers.h"
#include "foundation/Events/Wire.h"

namespace Scenes {

using Core::Events::Wire;
using Await = GalleryDirector::Await;
using Step = GalleryDirector::Step;

namespace {

// Sky, ring floor and ropes behind the screens, so HUD pieces read as they
// would over a match.
void BuildBackdrop(Engine::SceneObject* canvas) {
    // The order of the calls below matters: the sky fills the canvas and has to come first, and
    // the mat comes after the floor because the two overlap between 0.78 and 0.8. Anchors are
    // shares of the canvas with y counted downwards, so the floor's 0.78 to 1 is the bottom 22%.
    auto& scene = canvas->GetScene();
    auto layer = [&](const std::string& name, Engine::Vec2 anchorMin, Engine::Vec2 anchorMax, Engine::Color color) {
        auto* object = scene.CreateObject(name, canvas);
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        // With no size of its own the rect covers just the span between its anchors, whatever the
        // canvas size.
        rect->size = {0, 0};
        auto* image = object->AddComponent<Engine::UIImage>();
        image->shape = Engine::UIShape::Rect;
        image->color = color;
    };
    layer("GallerySky", {0, 0}, {1, 1}, {118, 176, 222, 255});
    layer("GalleryHaze", {0, 0.55f}, {1, 0.78f}, {150, 198, 232, 255});
    layer("GalleryRopeHigh", {0.05f, 0.58f}, {0.95f, 0.59f}, {230, 70, 70, 255});
    layer("GalleryRopeLow", {0.05f, 0.68f}, {0.95f, 0.69f}, {240, 240, 240, 255});
    layer("GalleryFloor", {0, 0.78f}, {1, 1}, {92, 72, 62, 255});
    layer("GalleryMat", {0.04f, 0.76f}, {0.96f, 0.8f}, {206, 190, 160, 255});
}

// The text labels the step, and the await value names the report that completes it. Await::Nothing
// is for actions that no report follows.
Step Do(std::string what, std::function<void()> action, Await await) {
    return Step{std::move(what), std::move(action), await};
}

// Tests the caller's pointer itself, not a copy, so a model assigned after the shot was made is
// noticed. For that reason the argument must be a field that outlives the shot, never a temporary.
template <class M>
std::function<bool()> Has(const std::shared_ptr<M>& model) {
    return [&model] { return model != nullptr; };
}

// The shots, in the order of the screen index.
std::vector<GalleryDirector::Shot> Shots(GalleryModels& m) {
    std::vector<GalleryDirector::Shot> shots;
    // For screens whose commands take no argument. The stored lambdas outlive this call, yet their
    // captured reference stays good, because it is bound to the field of m and not to the
    // parameter.
    auto plain = [&](const std::string& name, auto& model) {
        shots.push_back({name, Has(model), {Do("show", [&model] { model->ShowCommand()(); }, Await::Showed)},
                         {Do("hide", [&model] { model->HideCommand()(); }, Await::Hided)}});
    };
    // Same shape as plain, for the models that name their commands ShowPopup and HidePopup.
    auto popup = [&](const std::string& name, auto& model) {
        shots.push_back({name, Has(model), {Do("show", [&model] { model->ShowPopupCommand()(); }, Await::Showed)},
                         {Do("hide", [&model] { model->HidePopupCommand()(); }, Await::Hided)}});
    };
    plain("Loading", m.loading);
    plain("Main", m.main);
    plain("RateUs", m.rateUs);
    plain("TOS", m.tos);
    plain("GamePlay", m.gamePlay);
    // The player is captured by value in the steps below, since they run long after this loop
    // variable is gone. The suffix keeps the two players' shot names apart.
    for (auto player : {PlayerButtonType::Blue, PlayerButtonType::Red}) {
        const std::string suffix = std::string("-") + ToString(player);
        shots.push_back({"PlayerButton" + suffix, Has(m.playerButton),
                         {Do("show", [&m, player] { m.playerButton->ShowCommand()(player); }, Await::Showed)},
                         {Do("hide", [&m, player] { m.playerButton->HideCommand()(player); }, Await::Hided)}});
        shots.push_back({"PlayerButtonArrow" + suffix, Has(m.playerButtonArrow),
                         {Do("show", [&m, player] { m.playerButtonArrow->ShowCommand()(player); }, Await::Showed)},
                         {Do("hide", [&m, player] { m.playerButtonArrow->HideCommand()(player); }, Await::Hided)}});
        // The success tick replaces the arrow; hiding it then completes at once.
        shots.push_back({"PlayerButtonArrow" + suffix + "-Okay", Has(m.playerButtonArrow),
                         {Do("show", [&m, player] { m.playerButtonArrow->ShowCommand()(player); }, Await::Showed),
                          Do("okay", [&m, player] { m.playerButtonArrow->ShowOkayCommand()(player); }, Await::Nothing)},
                         {Do("hide", [&m, player] { m.playerButtonArrow->HideCommand()(player); }, Await::Hided)}});
    }
    plain("PressButton", m.pressButton);
    popup("Ready", m.ready);
    popup("RetryButton", m.retryButton);
    popup("Welcome", m.welcome);
    popup("Wrestle", m.wrestle);
    plain("Pause", m.pause);
    // Every colour gets its own four shots, named with the colour as suffix: scores, star row,
    // wins star and result card.
    for (auto colour : {CharType::Black, CharType::Blue, CharType::Red}) {
        const std::string suffix = std::string("-") + ToString(colour);
        // The model is held by reference and the colour by value: the first may still be filled in
        // later, the second changes with the next turn of the loop.
        auto perColour = [&](const std::string& name, auto& model) {
            shots.push_back({name + suffix, Has(model),
                             {Do("show", [&model, colour] { model->ShowPopupCommand()(colour); }, Await::Showed)},
                             {Do("hide", [&model, colour] { model->HidePopupCommand()(colour); }, Await::Hided)}});
        };
        perColour("Scores", m.scores);
        // The holder with three stars revealed and the third one's effect.
        auto& holder = m.scoreStarsHolder;
        // The row has to be up before stars can be revealed in it, so this step leads the list.
        std::vector<Step> reveal = {Do("show", [&holder, colour] { holder->ShowHolderCommand()(colour); }, Await::Showed)};
        // The command takes a colour but no star number, so it is given once per star, and each
        // reveal is waited for before the next begins.
        for (int star = 1; star <= 3; ++star)
            reveal.push_back(Do("star " + std::to_string(star), [&holder, colour] { holder->ShowScoreCommand()(colour); },
                                Await::ScoreShowed));
        // The effects start once all three stars are revealed. Together that makes 1 + 3 + 3 = 7
        // steps before the picture, undone by a single hide of the row.
        for (int star = 1; star <= 3; ++star)
            reveal.push_back(Do("effect " + std::to_string(star),
                                [&holder, colour] { holder->ShowScoreEffectCommand()(colour); }, Await::EffectShowed));
        shots.push_back({"ScoreStarsHolder" + suffix, Has(holder), reveal,
                         {Do("hide", [&holder, colour] { holder->HideHolderCommand()(colour); }, Await::Hided)}});
        perColour("WinsStar", m.winsStar);
        // The score is written before the card is shown, so the values are in place when it opens.
        // Red takes game type 2, the others type 1: a Blue win gives Blue 5, Black 3 and Red 0, a
        // Red win gives Red 5, Blue 3 and Black 0.
        shots.push_back({"Won" + suffix, Has(m.won),
                         {Do("final score", [colour] { SetFinalScore(colour, 3, colour == CharType::Red ? 2 : 1); },
                             Await::Nothing),
                          Do("show", [&m, colour] { m.won->ShowPopupCommand()(colour); }, Await::Showed)},
                         {Do("hide", [&m, colour] { m.won->HidePopupCommand()(colour); }, Await::Hided)}});
    }
    // The combinations are appended last, which leaves the places of the single screens in the
    // list unchanged when a combination is added.
    for (auto& combo : ComboShots(m)) shots.push_back(std::move(combo));
    return shots;
}

}  // namespace

// The directory is captured by value because the scene's builder can run after this function has
// returned and the caller's string is gone.
void RegisterGallery(Engine::Game& game, const std::string& directory) {
    game.RegisterScene("Gallery", [directory](Engine::Scene& scene) { BuildGalleryScene(scene, directory); });
}

void BuildGalleryScene(Engine::Scene& scene, const std::string& directory) {
    // The backdrop's canvas lies under every screen's own canvas.
    BuildBackdrop(UI::Authoring::WidgetKit::Canvas(scene, "GalleryBackdrop", -100));
    // Builds the screens and yields the channels on which they announce their models. Those
    // channels are wired to the receivers further down.
    const ScreenLayers layers = ScreenLayers::Build(scene);
    const auto& ready = layers.ready;

    // Director and models sit on one object, so the models that the shots refer to share the
    // lifetime of the director that runs them.
    auto* host = scene.CreateObject("Gallery");
    auto* director = host->AddComponent<GalleryDirector>();
    auto* models = host->AddComponent<GalleryModels>();
    // Set before any channel is wired, so the link to the director is there when the first model
    // is taken.
    models->director = director;
    director->directory = directory;

    // Who takes which screen model.
    Wire(ready.loading).To(models, &GalleryModels::TakeLoading);
    // Each channel fills one field of GalleryModels. A screen left out here would keep its field
    // null, and the readiness test of its shots would stay false.
    Wire(ready.main).To(models, &GalleryModels::TakeMain);
    Wire(ready.rateUs).To(models, &GalleryModels::TakeRateUs);
    Wire(ready.tos).To(models, &GalleryModels::TakeTos);
    Wire(ready.gamePlay).To(models, &GalleryModels::TakeGamePlay);
    Wire(ready.playerButton).To(models, &GalleryModels::TakePlayerButton);
    Wire(ready.playerButtonArrow).To(models, &GalleryModels::TakePlayerButtonArrow);
    Wire(ready.pressButton).To(models, &GalleryModels::TakePressButton);
    Wire(ready.ready).To(models, &GalleryModels::TakeReady);
    Wire(ready.retryButton).To(models, &GalleryModels::TakeRetryButton);
    Wire(ready.welcome).To(models, &GalleryModels::TakeWelcome);
    Wire(ready.wrestle).To(models, &GalleryModels::TakeWrestle);
    Wire(ready.pause).To(models, &GalleryModels::TakePause);
    Wire(ready.scores).To(models, &GalleryModels::TakeScores);
    Wire(ready.scoreStarsHolder).To(models, &GalleryModels::TakeScoreStarsHolder);
    Wire(ready.winsStar).To(models, &GalleryModels::TakeWinsStar);
    Wire(ready.won).To(models, &GalleryModels::TakeWon);

    // The list needs the models object but not yet its contents: each shot checks for its own
    // model when its turn comes.
    director->shots = Shots(*models);
}

}  // namespace Scenes
