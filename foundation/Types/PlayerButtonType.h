// The on-screen player buttons: Blue (right) and Red (left).
#pragma once

enum class PlayerButtonType : int { Blue = 0, Red = 1 };

inline const char* ToString(PlayerButtonType t) { return t == PlayerButtonType::Blue ? "Blue" : "Red"; }
