/*
 * Moves a pooled gem through its two flights, the fall from the flower and the flight into the
 * sun. Both use _sequence, so a touch in mid-fall kills the fall before the second flight begins.
 */
#include "minigames/cooking-and-puzzles/SunflowersPlanting/Gem.h"

#include "engine/core/Random.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::SunflowersPlanting {

void Gem::Awake() {
    Component::Awake();
    _collider = GetComponent<Collider2D>();
}

void Gem::OnDrop(Transform* point) {
    Vector3 target = point->TransformPoint({Random::Range(-2.5f, 2.5f), 0, 0});
    // Only x comes from the point; the height is a world value and z stays the gem's own, so its
    // depth does not change.
    target.y = Random::Range(-7.0f, -6.5f);
    target.z = transform()->position().z;
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Append(DOMove(transform(), target, 1.0f).SetEase(EaseType::InQuad).OnStart([this] {
        // A gem reused from the pool may still have the collider that OnHold switched off.
        if (Collider2D* c = _collider.get()) c->SetEnabled(true);
    }));
}

void Gem::OnHold(Transform* point, std::function<void()> callback) {
    // Off at once, so the gem cannot be touched again on its way.
    if (Collider2D* c = _collider.get()) c->SetEnabled(false);
    Vector3 target = point->position();
    // The sun sits on the interface's plane; only its place on the screen matters.
    target.z = transform()->position().z;
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOMove(transform(), target, 1.0f))
                    .Join(DOScale(transform(), 0.1f, 1.0f))
                    .SetEase(EaseType::InQuad)
                    .SetTarget(this)
                    .OnComplete([this, callback = std::move(callback)] {
                        ObjectPool::Despawn(gameObject());
                        if (callback) callback();
                    });
}

}  // namespace Games::SunflowersPlanting
