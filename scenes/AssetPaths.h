// Asset paths of the data assets that the wrestler and arena layers share
// with the templates they instantiate (channels and storages).
#pragma once

namespace Scenes::AssetPaths {

// The pair-wide channels: raised by the scene's CharsViewModel, heard inside
// every wrestler pair (and the other way round for the three reports).
inline constexpr const char* kStartupCharViewsGE = "Chars/StartupCharViews";
inline constexpr const char* kReleaseCharsGE = "Chars/ReleaseChars";
inline constexpr const char* kOpenLeftCharLegGE = "Chars/OpenLeftCharLeg";
inline constexpr const char* kCloseLeftCharLegGE = "Chars/CloseLeftCharLeg";
inline constexpr const char* kOpenRightCharLegGE = "Chars/OpenRightCharLeg";
inline constexpr const char* kCloseRightCharLegGE = "Chars/CloseRightCharLeg";
inline constexpr const char* kLockCharsGE = "Chars/LockChars";
inline constexpr const char* kUnlockCharsGE = "Chars/UnlockChars";
inline constexpr const char* kPassCharsGE = "Chars/PassChars";
inline constexpr const char* kLeftScoresGE = "Chars/LeftScores";
inline constexpr const char* kRightScoresGE = "Chars/RightScores";

// Each side's ground reports (the right wrestler is always Blue): raised by
// the limbs of whichever pair is in play, heard by that wrestler's view model
// and by the audio hub, which outlives the pairs.
inline constexpr const char* kLeftHeadSmashedGE = "Chars/LeftHeadSmashed";
inline constexpr const char* kRightHeadSmashedGE = "Chars/RightHeadSmashed";
inline constexpr const char* kLeftBodyTouchGroundGE = "Chars/LeftBodyTouchGround";
inline constexpr const char* kRightBodyTouchGroundGE = "Chars/RightBodyTouchGround";
inline constexpr const char* kLeftLowerLegTouchGroundGE = "Chars/LeftLowerLegTouchGround";
inline constexpr const char* kRightLowerLegTouchGroundGE = "Chars/RightLowerLegTouchGround";

// The shared mute flag of the audio hub and the menu's sound button. It lives
// for the whole process (a restart keeps it); it starts as --mute says.
inline constexpr const char* kIsMutedVariable = "Audio/IsMuted";

inline constexpr const char* kCharStorage = "Chars/CharStorage";
inline constexpr const char* kMapStorage = "Map/MapStorage";
// The index of the arena in use (written by the round set-up).
inline constexpr const char* kActiveMapIndex = "Map/ActiveMapIndex";

}  // namespace Scenes::AssetPaths
