#include "core/FBFAnimation.h"

using namespace engine;

void FBFAnimation::Awake() {
    _renderer = GetComponent<SpriteRenderer>();
}

void FBFAnimation::OnEnable() {
    _playCO = StartCoroutine(IEPlay());
}

void FBFAnimation::OnDisable() {
    StopCoroutine(_playCO);
}

Routine FBFAnimation::IEPlay() {
    const size_t n = _sprites.size();
    if (n == 0) {
        engine::Debug::LogWarning("FBFAnimation on " + gameObject()->name() + " has no sprites to play", this);
        co_return;
    }
    // The loop opens on the second frame (the first one is what the scene shows at rest).
    for (size_t counter = 1;; ++counter) {
        if (SpriteRenderer* r = _renderer.get()) r->sprite = _sprites[counter % n];
        co_await WaitForSeconds(_interval);
    }
}
