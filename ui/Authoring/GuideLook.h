// What the screens tell a new player, and the colours that keep it readable,
// read once from assets/ui/guide.json (see the comments there). A broken
// file is logged and the built-in values, the same as the shipped file, are
// used.
#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace UI::Authoring {

struct GuideLook {
    std::string blueKeys = "L / R-SHIFT";
    std::string leftKeys = "S / L-SHIFT";
    std::string padButton = "PAD: A";
    Engine::Color keysColor{255, 255, 255, 255};
    float keysSize = 22;
    std::string you = "YOU";
    Engine::Color youColor{255, 214, 64, 255};
    Engine::Color youPlate{28, 26, 38, 235};
    float youSize = 26;
    std::string tip = "Tip: a short press just after WRESTLE! tips them over";
    Engine::Color tipColor{255, 255, 255, 255};
    Engine::Color tipPlate{28, 26, 38, 215};
    float tipSize = 22;
    std::string wonHint = "Rematch: PLAY AGAIN    Main menu: II at the top (Esc)";
    Engine::Color wonScoreColor{40, 36, 48, 255};
    float wonScoreSize = 56;
    std::string quitTitle = "Quit?";
    std::string quitYes = "Yes";
    std::string quitNo = "No";
    Engine::Color textOutline{34, 30, 44, 255};
    Engine::Color subtitleColor{255, 255, 255, 255};

    // Throws std::runtime_error naming `source` and the field at a missing or wrong value.
    static GuideLook FromJson(const nlohmann::json& json, const std::string& source);
    // The shipped look (read on first use).
    static const GuideLook& Get();
};

}  // namespace UI::Authoring
