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

inline constexpr const char* kCharStorage = "Chars/CharStorage";
inline constexpr const char* kMapStorage = "Map/MapStorage";
// The index of the arena in use (written by the round set-up).
inline constexpr const char* kActiveMapIndex = "Map/ActiveMapIndex";

}  // namespace Scenes::AssetPaths
