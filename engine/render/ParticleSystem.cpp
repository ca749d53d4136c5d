/*
 * Emits, moves and draws short-lived squares. Play resets the clock and emission debt but keeps
 * live particles; Update ages them, then emits, and Draw only reads them. Positions are in world
 * space, so particles don't follow the emitter.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void ParticleSystem::Play() {
    ++_playCalls;
    _playing = true;
    _time = 0;
    _emitDebt = 0;
}

void ParticleSystem::Stop(bool clear) {
    ++_stopCalls;
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _playing = false;
    _particles.clear();
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    for (auto& p : _particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Checked after the ageing above, so live particles finish their lives once emission stops.
    if (!_playing) return;
    _time += dt;
    if (_time >= duration && !loop) {
        _playing = false;
        return;
    }
    if (loop && duration > 0) _time = Mathf::Repeat(_time, duration);
    // Nobody sees particles headless; keeping time is enough there.
    if (Application::isHeadless) return;
    // Carries fractions of a particle between frames: at 20 a second and 0.016 s, debt grows by
    // 0.32, so the fourth update reaches 1.28, emits one and keeps 0.28.
    _emitDebt += emissionRate * dt;
    while (_emitDebt >= 1 && static_cast<int>(_particles.size()) < maxParticles) {
        _emitDebt -= 1;
        float a = Random::Effects().Range(0.0f, 2 * Mathf::PI);
        Vector3 dir(std::cos(a), std::sin(a), 0);
        _particles.push_back({transform()->position(), dir * startSpeed, 0, startLifetime});
    }
    // More than 1 is left only when maxParticles is reached; the cap prevents a burst once room
    // appears.
    if (_emitDebt > 1) _emitDebt = 1;
}

void ParticleSystem::Draw(DrawContext& ctx) {
    float half = startSize * 0.5f * ctx.pixelsPerUnit();
    for (auto& p : _particles) {
        Vector2 c = ctx.WorldToScreen(p.position);
        QuadPaint paint;
        float fade = 1 - p.age / p.lifetime;
        // Colour is read here, not stored per particle, so changing startColor recolours live
        // ones.
        paint.tint = startColor.WithAlpha(startColor.a * fade);
        ctx.list.Add(QuadOfRect(c.x - half, c.y - half, half * 2, half * 2), paint, ctx.clip);
    }
}

}  // namespace engine
