// Gallery shots of screens together, as a match puts them on screen: the
// round's set-up prompts, play with the HUD and the star rows, a score, the
// end of a match and the pause popup, for one player (Blue right, the bot's
// Black left) and two (Blue right, Red left).
#pragma once
#include <vector>

#include "scenes/GalleryDirector.h"
#include "scenes/GalleryModels.h"

namespace Scenes {

// The combination shots, after the single-screen ones: "Combo-Setup-1P",
// "Combo-Setup-2P", "Combo-Play-1P", "Combo-Play-2P", "Combo-Score",
// "Combo-Won-1P", "Combo-Won-2P", "Combo-Pause". Each shows its screens one
// after the other, takes the picture, then hides them in reverse order.
std::vector<GalleryDirector::Shot> ComboShots(GalleryModels& models);

// Sets the match's shared values as a finished match leaves them: the game
// type, five stars for `winner` and `loserStars` for the other colour, so
// the won card shows a score.
void SetFinalScore(CharType winner, int loserStars, int gameType);

}  // namespace Scenes
