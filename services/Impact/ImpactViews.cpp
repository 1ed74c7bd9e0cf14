/*
 * Draws the effects of a score and a win from pooled particles. Burst, Flash and Confetti only set
 * up state, filling particles or rewinding the flash clock; Update then ages that state and
 * OnRender draws what is left of it. Both views step on unscaled time, so slow motion does not
 * stretch the effects. The burst lives in world units with y up, the confetti in screen pixels
 * with y down, hence the opposite signs of their gravity and launch speeds.
 */
#include "services/Impact/ImpactViews.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Render.h"
#include "engine/core/Time.h"

namespace Services::Impact {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Below 1 a channel is scaled down, above 1 it moves towards 255 by the excess: at 0.75 a 200
// becomes 150, at 1.25 a 100 becomes 100 + 155 x 0.25, cut to 138. Alpha stays as it is.
Engine::Color Shade(Engine::Color c, float k) {  // k < 1 darker, > 1 lighter
    auto ch = [k](uint8_t v) {
        const float x = k <= 1 ? v * k : v + (255 - v) * (k - 1);
        return static_cast<uint8_t>(std::clamp(x, 0.0f, 255.0f));
    };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

}  // namespace

// ---- the burst at the head ---------------------------------------------------

void ImpactBurstView::Awake() { _pool.Reserve(256); }

void ImpactBurstView::Burst(Engine::Vec2 point, Engine::Color colour) {
    const ImpactSettings& s = *_settings;
    for (int i = 0; i < s.burstCount; ++i) {
        Particle* p = _pool.Emit();
        if (!p) return;
        // Draws come from _random in a fixed order, and a spark takes one more than dust, for its
        // colour; adding or moving a draw changes the pictures that follow.
        const bool spark = _random.Unit() < s.burstSparkShare;
        // Up and out from the floor: a fan over the upper half.
        const float angle = std::numbers::pi_v<float> * (0.08f + 0.84f * _random.Unit());
        const float speed = _random.Between(s.burstSpeed) * (spark ? 1.2f : 0.8f);
        p->position = point;
        p->velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p->lifeS = _random.Between(s.burstLifeMs) / 1000.0f;
        p->size = _random.Between(s.burstSize) * (spark ? 1.1f : 1.0f);
        p->angle = kTau * _random.Unit();
        p->spin = (_random.Unit() - 0.5f) * 16.0f;
        p->shape = spark ? Spark : Dust;
        p->color = spark ? (_random.Unit() < 0.5f ? colour : Engine::Color{255, 214, 70, 255}) : s.dustColor;
    }
}

void ImpactBurstView::Update() {
    if (_flashElapsedS < _flashS) _flashElapsedS += Engine::Time::UnscaledDeltaTime();
    _pool.Step(Engine::Time::UnscaledDeltaTime(), {0, _settings->burstGravity}, _settings->burstDrag);
}

void ImpactBurstView::OnRender(Engine::Renderer& r) {
    const float alpha = FlashAlpha();
    if (alpha >= 1)
        r.FillRect({0, 0, static_cast<float>(Engine::Renderer::kReferenceWidth),
                    static_cast<float>(Engine::Renderer::kReferenceHeight)},
                   _flashColour.WithAlpha(alpha / 255.0f));
    for (const Particle& p : _pool.All()) {
        if (!p.Alive()) continue;
        const float left = p.Left();
        if (p.shape == Dust) {
            // Dust swells as it fades.
            r.FillWorldCircle(p.position, p.size * (1.6f - 0.6f * left), p.color.WithAlpha(left));
            continue;
        }
        // A spark is a diamond whose long half is 1.6 sizes and whose short half is 0.45 of that.
        // It keeps full alpha until two thirds of its life are left, then fades.
        const float c = std::cos(p.angle) * p.size * 1.6f, s = std::sin(p.angle) * p.size * 1.6f;
        const Engine::Vec2 o = p.position;
        r.FillWorldPolygon({{o.x + c, o.y + s}, {o.x - s * 0.45f, o.y + c * 0.45f}, {o.x - c, o.y - s},
                            {o.x + s * 0.45f, o.y - c * 0.45f}},
                           p.color.WithAlpha(std::min(1.0f, left * 1.5f)));
    }
}

// ---- flash and confetti over the screen ---------------------------------------

void ConfettiView::Awake() { _confetti.Reserve(512); }

void ImpactBurstView::Flash(Engine::Color colour) {
    _flashColour = colour;
    _flashS = _settings->flashMs / 1000.0f;
    _flashElapsedS = 0;
}

float ImpactBurstView::FlashAlpha() const {
    // Also keeps a zero length out of the division below, as before the first Flash or with
    // flashMs at 0. Half way through, a flashAlpha of 80 is down to 80 x 0.25 = 20.
    if (_flashElapsedS >= _flashS) return 0;
    const float left = 1.0f - _flashElapsedS / _flashS;
    return _settings->flashAlpha * left * left;
}

void ConfettiView::Confetti(Engine::Color colour) {
    const ImpactSettings& s = *_settings;
    const float w = static_cast<float>(Engine::Renderer::kReferenceWidth);
    const float h = static_cast<float>(Engine::Renderer::kReferenceHeight);
    for (int i = 0; i < s.confettiCount; ++i) {
        // Emit gives null only for a pool without room, so Awake must have run before confetti can
        // show.
        Particle* p = _confetti.Emit();
        if (!p) return;
        // Two cannons at the bottom corners, aimed up and inwards.
        const bool fromLeft = i % 2 == 0;
        const float angle = (0.30f + 0.17f * _random.Unit()) * std::numbers::pi_v<float>;  // 54..85 degrees
        const float speed = _random.Between(s.confettiSpeed);
        p->position = {fromLeft ? -10.0f : w + 10.0f, h + 10.0f};
        p->velocity = {(fromLeft ? 1.0f : -1.0f) * std::cos(angle) * speed, -std::sin(angle) * speed};
        p->lifeS = _random.Between(s.confettiLifeMs) / 1000.0f;
        p->size = _random.Between(s.confettiSize);
        p->angle = kTau * _random.Unit();
        p->spin = (_random.Unit() - 0.5f) * 14.0f;
        p->color = _random.Unit() < s.confettiAccentShare ? s.confettiAccent
                                                           : Shade(colour, 0.75f + 0.6f * _random.Unit());
    }
}

void ConfettiView::Update() {
    const float dt = Engine::Time::UnscaledDeltaTime();
    _confetti.Step(dt, {0, _settings->confettiGravity}, _settings->confettiDrag);
}

void ConfettiView::OnRender(Engine::Renderer& r) {
    for (const Particle& p : _confetti.All()) {
        if (!p.Alive()) continue;
        // A paper strip tumbling: its width turns with the spin.
        const float half = p.size * 0.5f;
        // Stays between 0.2 and 1, so a strip seen edge-on thins but does not vanish.
        const float turn = std::abs(std::cos(p.angle * 1.7f)) * 0.8f + 0.2f;
        const float c = std::cos(p.angle), s = std::sin(p.angle);
        const Engine::Vec2 u{c * half, s * half}, v{-s * half * 0.55f * turn, c * half * 0.55f * turn};
        const Engine::Vec2 o = p.position;
        r.FillPolygon({o + u + v, o - u + v, o - u - v, o + u - v}, p.color.WithAlpha(std::min(1.0f, p.Left() * 3)));
    }
}

}  // namespace Services::Impact
