// A fixed set of particles made once: emitting takes a free one (or, when
// all are flying, the one nearest its end), so a burst in play never
// allocates. Positions and speeds are in whatever space the drawer uses
// (world units for the dust, reference pixels for the confetti).
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "services/Impact/ImpactSettings.h"

namespace Services::Impact {

// A small generator of its own, seeded per effect, so the effects draw the
// same pictures on every run and never touch the game's random numbers.
class EffectRandom {
public:
    explicit EffectRandom(uint32_t seed = 0x2545F491u) : _state(seed ? seed : 1u) {}
    float Unit() {  // [0, 1)
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
    }
    float Between(Range r) { return r.min + (r.max - r.min) * Unit(); }

private:
    uint32_t _state;
};

struct Particle {
    Engine::Vec2 position{}, velocity{};
    float ageS = 0, lifeS = 0;  // alive while age < life
    float size = 0;
    float angle = 0, spin = 0;  // radians, radians a second
    Engine::Color color{};
    uint8_t shape = 0;  // the drawer's choice (dust or spark, ...)
    bool Alive() const { return ageS < lifeS; }
    float Left() const { return lifeS > 0 ? 1.0f - ageS / lifeS : 0.0f; }  // 1 at birth, 0 at the end
};

class ParticlePool {
public:
    explicit ParticlePool(size_t capacity = 0) { Reserve(capacity); }
    void Reserve(size_t capacity) {
        if (capacity > _particles.size()) _particles.resize(capacity);
    }
    size_t Capacity() const { return _particles.size(); }

    // A particle to fill in; null only when the pool has no room at all.
    Particle* Emit();
    // Ages and moves every live particle; `drag` is the share of the speed lost a second.
    void Step(float dt, Engine::Vec2 gravity, float drag);
    void Clear();
    int AliveCount() const;
    std::span<const Particle> All() const { return _particles; }

private:
    std::vector<Particle> _particles;
};

}  // namespace Services::Impact
