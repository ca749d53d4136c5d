#pragma once
// A simple emitter on game time: Play, Stop, isPlaying, a duration, looping and play-on-enable (which
// restarts it each time the object is switched on). Headless it only keeps time and counts calls.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    // Set in the scene
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    float emissionRate = 20.0f;  // per second
    float startLifetime = 0.6f;
    float startSpeed = 2.0f;
    float startSize = 0.15f;
    Color startColor = Color::white();
    int maxParticles = 64;

    void Play();
    // Stops emitting; live particles fade out unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    bool isPlaying() const { return _playing; }
    bool isStopped() const { return !_playing && _particles.empty(); }
    bool isEmitting() const { return _playing; }
    float time() const { return _time; }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    // Calls so far, for tests.
    int playCalls() const { return _playCalls; }
    int stopCalls() const { return _stopCalls; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(DrawContext& ctx) override;

private:
    struct Particle {
        Vector3 position, velocity;
        float age, lifetime;
    };
    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0, _emitDebt = 0;
    int _playCalls = 0, _stopCalls = 0;
};

}  // namespace engine
