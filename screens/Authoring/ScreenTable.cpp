/*
 * Maps each screen's name to the function that builds it, so callers can loop over the screens or
 * pick one by name without knowing the builders.
 */
#include "screens/Authoring/ScreenBuilders.h"

namespace UI::MetaMVVM::Authoring {

const std::vector<ScreenEntry>& AllScreens() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // between calls. Nothing checks for duplicate names.
    static const std::vector<ScreenEntry> screens = {
        {"GamePlay", BuildGamePlayScreen},
        {"ScoreStarsHolder", BuildScoreStarsHolderScreen},
        {"PlayerButton", BuildPlayerButtonScreen},
        {"PlayerButtonArrow", BuildPlayerButtonArrowScreen},
        {"PressButton", BuildPressButtonScreen},
        {"Ready", BuildReadyScreen},
        {"Wrestle", BuildWrestleScreen},
        {"Scores", BuildScoresScreen},
        {"WinsStar", BuildWinsStarScreen},
        {"Won", BuildWonScreen},
        {"RetryButton", BuildRetryButtonScreen},
        {"Welcome", BuildWelcomeScreen},
        {"Main", BuildMainScreen},
        {"RateUs", BuildRateUsScreen},
        {"TOS", BuildTOSScreen},
        {"Pause", BuildPauseScreen},
        {"Loading", BuildLoadingScreen},
    };
    return screens;
}

}  // namespace UI::MetaMVVM::Authoring
