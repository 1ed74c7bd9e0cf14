/*
 * Ties the scene names "Startup" and "Game" to their builders and limits the input-script verbs to
 * a fixed list of button names. The startup scene is a single object that carries both the loader
 * and its title view.
 */
#include "scenes/Scenes.h"

#include "engine/core/Input.h"
#include "foundation/Bootstrap/Startup.h"
#include "scenes/TitleView.h"

namespace Scenes {

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// A button renamed in its scene has to be renamed here too, or scripts can no longer aim at it.
const std::vector<std::string>& ButtonNames() {
    static const std::vector<std::string> names{
        // the screens
        "TOSAcceptButton", "MainOnePlayerButton", "MainTwoPlayersButton", "MainSoundButton", "WelcomeOkayButton",
        "BluePlayerButton", "RedPlayerButton", "HUDPauseButton", "PauseResumeButton", "PauseMainButton",
        "RetryButton", "RateUsRateButton", "RateUsNoButton",
        // the stand-ins' dialogs and the advert card
        "PermissionAllowButton", "PermissionDenyButton", "ConsentAgreeButton", "ConsentDeclineButton",
        "RatingOkayButton", "SystemDialogBackdrop", "InterstitialCloseButton", "InterstitialBackdrop",
        // --debug
        "DebugClearPrefsButton", "DebugInterstitialButton", "DebugReadyRateButton", "DebugShowRateButton"};
    return names;
}

void RegisterInputVerbs() {
    for (const char* verb : {"tap", "press", "release"}) Engine::InputScript::SetVerbTargets(verb, ButtonNames());
}

void RegisterScenes(Engine::Game& game, GameOptions options) {
    game.RegisterScene("Startup", BuildStartupScene);
    // The options are copied into the lambda, because the parameter is gone once this function
    // returns.
    game.RegisterScene("Game", [options](Engine::Scene& scene) { BuildGameScene(scene, options); });
}

void BuildStartupScene(Engine::Scene& scene) {
    auto* loader = scene.CreateObject("Startup");
    loader->AddComponent<Core::Startup>();
    // Replaces the view's own default wait with the loader's, so the bar fills over the same span.
    loader->AddComponent<TitleView>()->waitMs = Core::Startup::kWaitMs;
}

}  // namespace Scenes
