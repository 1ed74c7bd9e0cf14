/*
 * Hands out and moves the particles of a fixed vector. A slot is free again once its age reaches
 * its life, so a caller must set lifeS or the next Emit may return the same slot.
 */
#include "services/Impact/ParticlePool.h"

#include <algorithm>

namespace Services::Impact {

Particle* ParticlePool::Emit() {
    Particle* pick = nullptr;
    for (Particle& p : _particles) {
        if (!p.Alive()) return &(p = Particle{});
        if (!pick || p.Left() < pick->Left()) pick = &p;
    }
    if (pick) *pick = Particle{};
    return pick;
}

void ParticlePool::Step(float dt, Engine::Vec2 gravity, float drag) {
    if (dt <= 0) return;
    // Held at zero since a long step would otherwise reverse the speed: drag 50 over 0.05 s gives
    // 1 - 2.5 = -1.5.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : _particles) {
        if (!p.Alive()) continue;
        p.ageS += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position = p.position + p.velocity * dt;
        p.angle += p.spin * dt;
    }
}

void ParticlePool::Clear() {
    for (Particle& p : _particles) p.ageS = p.lifeS = 0;
}

int ParticlePool::AliveCount() const {
    return static_cast<int>(std::count_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.Alive(); }));
}

}  // namespace Services::Impact
