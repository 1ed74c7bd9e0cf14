// The wrestler colours. Blue is always the right-hand wrestler; the left-hand
// one is Black (the bot) in one-player games and Red in two-player games.
#pragma once

enum class CharType : int { Black = 0, Blue = 1, Red = 2 };

inline const char* ToString(CharType t) {
    switch (t) {
        case CharType::Black: return "Black";
        case CharType::Blue: return "Blue";
        case CharType::Red: return "Red";
    }
    return "Unknown";
}
