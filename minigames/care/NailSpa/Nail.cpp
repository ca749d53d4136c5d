/*
 * Moves a nail through its clipped and filed states, working on the collider and renderers that
 * Awake gathers once.
 */
#include "minigames/care/NailSpa/Nail.h"

#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::NailSpa {

void Nail::Awake() {
    _collider = GetComponent<Collider2D>();
    // Inactive children are included; the order found decides which renderer is the rough edge and
    // which the tip.
    for (SpriteRenderer* r : GetComponentsInChildren<SpriteRenderer>(true)) _renderers.emplace_back(r);
}

void Nail::UpdateVisual(bool isSelected) {
    for (const auto& r : _renderers)
        if (SpriteRenderer* renderer = r.get())
            renderer->SetSortingLayerName(isSelected ? "SelectedItem" : "Default");
}

void Nail::OnCutted() {
    // Set at once, so IsCutted is true while the tip is still falling, and even without a tip.
    _isCutted = true;
    Transform* tip = cuttingPoint.get();
    if (!tip) return;
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Append(DOMoveY(tip, -15.0f, 1.0f).SetEase(EaseType::InQuad));
    if (_renderers.size() > 1)
        if (SpriteRenderer* r = _renderers[1].get())
            _sequence.Append(DOFade(r, 0.0f, 1.0f).SetEase(EaseType::InQuad));
    // Runs after a one-second fall and, if there is a second renderer, a one-second fade.
    _sequence.AppendCallback([this] {
        if (Transform* t = cuttingPoint.get()) t->gameObject()->SetActive(false);
    });
}

void Nail::OnFiled() {
    if (Collider2D* c = _collider.get()) c->SetEnabled(false);
    if (!_renderers.empty())
        if (SpriteRenderer* r = _renderers[0].get()) r->SetEnabled(false);
}

}  // namespace Games::NailSpa
