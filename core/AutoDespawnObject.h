#pragma once
// A pooled object that goes back to its pool a set time after each spawn (real time).
#include "engine/core/Core.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tween.h"

class AutoDespawnObject : public engine::Component, public engine::IPoolable {
public:
    // Set on the template
    float _delay = 0;

    void OnSpawn() override;
    void OnDespawn() override;
    // Back to the pool now (for scene and animation events).
    void ForceDespawn();

private:
    engine::Tween _delayedTween;
};
