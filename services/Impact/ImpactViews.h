// What a score and a match win draw: over the arena and the wrestlers (under
// every screen) a short flash in the scorer's colour and a burst of dust and
// sparks where the head hit the ground; over the HUD the winner's confetti
// (under the popups, so no text is covered). Both draw from pools made when
// the scene is built; nothing is allocated while they play.
#pragma once
#include "engine/core/Game.h"
#include "engine/core/Scene.h"
#include "services/Impact/ImpactSettings.h"
#include "services/Impact/ParticlePool.h"

namespace Services::Impact {

class ImpactBurstView : public Engine::Component {
public:
    static constexpr int kRenderOrder = 400;  // over the wrestlers' limbs
    enum Shape : uint8_t { Dust = 0, Spark = 1 };

    const ImpactSettings* _settings = &ImpactSettings::Get();

    void Burst(Engine::Vec2 point, Engine::Color colour);
    void Flash(Engine::Color colour);
    float FlashAlpha() const;  // 0..255 now
    Engine::Color FlashColour() const { return _flashColour; }
    const ParticlePool& Particles() const { return _pool; }

    void Awake() override;
    void Update() override;
    int RenderOrder() const override { return kRenderOrder; }
    void OnRender(Engine::Renderer& renderer) override;

private:
    ParticlePool _pool;
    EffectRandom _random{0x51A7u};
    Engine::Color _flashColour{};
    float _flashElapsedS = 0, _flashS = 0;
};

class ConfettiView : public Engine::Component {
public:
    // Over the HUD and the star rows, under the score and win popups.
    static constexpr int kRenderOrder = Engine::Game::kUiRenderOrder + 20;

    const ImpactSettings* _settings = &ImpactSettings::Get();

    void Confetti(Engine::Color colour);
    const ParticlePool& Particles() const { return _confetti; }

    void Awake() override;
    void Update() override;
    int RenderOrder() const override { return kRenderOrder; }
    void OnRender(Engine::Renderer& renderer) override;

private:
    ParticlePool _confetti;
    EffectRandom _random{0xC0FFEEu};
};

}  // namespace Services::Impact
