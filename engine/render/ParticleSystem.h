#pragma once
// A simple emitter on game time: Play, Stop, isPlaying, a duration, looping and play-on-enable (which
// restarts it each time the object is switched on). Headless it only keeps time and counts calls.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A particle emitter.
class ParticleSystem : public Renderer {
public:
    // Set in the scene
    float duration = 1.0f;              // seconds of one emission cycle
    bool loop = false;                  // cycles again at the end
    bool playOnAwake = true;            // plays each time it is switched on
    float emissionRate = 20.0f;         // per second
    float startLifetime = 0.6f;         // seconds a particle lives
    float startSpeed = 2.0f;            // world units a second
    float startSize = 0.15f;            // world units
    Color startColor = Color::white();  // a new particle's colour
    int maxParticles = 64;              // no more live at once

    void Play();  // starts (again) from time 0
    // Stops emitting; live particles fade out unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }         // drops the live particles
    bool isPlaying() const { return _playing; }  // emitting
    // Not emitting and nothing left alive.
    bool isStopped() const { return !_playing && _particles.empty(); }
    bool isEmitting() const { return _playing; }  // emitting
    float time() const { return _time; }          // seconds into the current cycle
    int particleCount() const { return static_cast<int>(_particles.size()); }  // live particles

    // Calls so far, for tests.
    int playCalls() const { return _playCalls; }
    int stopCalls() const { return _stopCalls; }  // Stop calls so far

    void OnEnable() override;              // plays when playOnAwake
    void OnDisable() override;             // stops and clears
    void Update() override;                // emits and ages the particles
    void Draw(DrawContext& ctx) override;  // draws the particles as fading squares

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
