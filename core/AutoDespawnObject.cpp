#include "core/AutoDespawnObject.h"

using namespace engine;

void AutoDespawnObject::OnSpawn() {
    _delayedTween = DelayedCall(
                        _delay, [this] { ObjectPool::Despawn(gameObject()); }, true)
                        .SetTarget(this);
}

void AutoDespawnObject::OnDespawn() {
    // An early despawn must not leave a timer that would send a later spawn back too soon.
    _delayedTween.Kill();
}

void AutoDespawnObject::ForceDespawn() {
    ObjectPool::Despawn(gameObject());
}
