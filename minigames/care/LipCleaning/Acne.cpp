/*
 * Moves the pus a fraction of its remaining way on each OnPeeled call, then switches the collider
 * off and fades every sprite cached in Start.
 */
#include "minigames/care/LipCleaning/Acne.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/RenderTweens.h"

using namespace engine;

namespace Games::LipCleaning {

namespace {
constexpr float kPeeledDistance = 0.1f;
}

void Acne::Start() {
    _renderers.clear();
    for (SpriteRenderer* r : GetComponentsInChildren<SpriteRenderer>(true)) _renderers.emplace_back(r);
    _collider = GetComponent<BoxCollider2D>();
}

void Acne::OnPeeled() {
    Transform* pus = _pus.get();
    if (!pus) return;
    // At 60 frames a second and speed 3 each call covers 0.05 of what is left; a 0.9 unit way
    // falls under 0.1 after 43 calls.
    const float t = std::clamp(Time::deltaTime() * _peelSpeed, 0.0f, 1.0f);
    const Vector3 old = pus->localPosition();
    pus->SetLocalPosition(old + (_peeledPos - old) * t);
    if ((pus->localPosition() - _peeledPos).magnitude() >= kPeeledDistance) return;
    // The pus is out: the probe stops finding the pimple, so this runs once.
    if (BoxCollider2D* collider = _collider.get()) collider->SetEnabled(false);
    for (const auto& r : _renderers)
        if (SpriteRenderer* renderer = r.get()) DOFade(renderer, 0.0f, 1.0f).SetDelay(0.5f).SetTarget(this);
    // Matches the end of the fades: 0.5 s delay plus 1 s.
    DelayedCall(1.5f, [this] { onHealed.Invoke(); }).SetTarget(this);
}

}  // namespace Games::LipCleaning
