// How a score and a match win land: the hit-stop, the camera shake, the dust
// burst at the head, the flash in the scorer's colour, the confetti and the
// two sounds. Read from assets/feel/impact.json; every field is optional and
// the built-in values below are the authored ones.
#pragma once
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "foundation/Types/CharType.h"

namespace Services::Impact {

// A value drawn evenly between two bounds.
struct Range {
    float min = 0, max = 0;
};

struct ImpactSettings {
    // Real milliseconds the physics holds on a score (whole fixed steps).
    float hitStopMs = 80;

    float shakeAmplitude = 0.1f;   // world units at the start
    float shakeMs = 250;           // decays to nothing over this time
    float shakeHz = 26;

    int burstCount = 34;
    Range burstSpeed{2.5f, 6.5f};  // world units a second
    Range burstLifeMs{350, 700};
    Range burstSize{0.08f, 0.18f};  // radius, world units
    float burstGravity = -9.0f;     // world units a second squared
    float burstDrag = 2.5f;         // share of the speed lost a second
    float burstSparkShare = 0.5f;   // the rest is dust
    Engine::Color dustColor{236, 226, 204, 230};

    float flashAlpha = 80;  // 0..255 at the start
    float flashMs = 220;

    int confettiCount = 110;
    Range confettiSpeed{950, 1450};  // reference pixels a second
    Range confettiLifeMs{1800, 2800};
    Range confettiSize{8, 15};
    float confettiGravity = 700;  // pixels a second squared, downwards
    float confettiDrag = 0.7f;    // share of the speed lost a second: paper floats
    Engine::Color confettiAccent{255, 210, 60, 255};
    float confettiAccentShare = 0.3f;

    // By CharType: Black, Blue, Red.
    std::array<Engine::Color, 3> colours{Engine::Color{60, 60, 74, 255}, Engine::Color{38, 118, 230, 255},
                                         Engine::Color{222, 62, 62, 255}};

    std::string scoreSound = "CrowdCheer";
    std::string matchWonSound = "MatchWon";

    Engine::Color ColourOf(CharType type) const;

    // Unknown fields and values out of range throw, naming `where` and the field.
    static ImpactSettings FromJson(const nlohmann::json& json, const std::string& where);
    // assets/feel/impact.json, read once; a bad file is logged (with the file
    // and the field) and the built-in values are used.
    static const ImpactSettings& Get();
};

}  // namespace Services::Impact
