/*
 * Plays the removal of one flake as a single tween sequence and raises onDropped at its end.
 */
#include "minigames/care/LipCleaning/DrySkin.h"

#include "engine/render/Renderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::LipCleaning {

namespace {
SpriteRenderer* ChildSprite(Transform* t, int index) {
    if (index >= t->childCount()) return nullptr;
    return t->GetChild(index)->GetComponent<SpriteRenderer>();
}
}  // namespace

void DrySkin::OnDropped() {
    // Ignores a second pluck both during the sequence and after it.
    if (_isDropped || _sequence.IsActive()) return;
    _sequence = DOTween::Sequence().SetTarget(this);
    if (SpriteRenderer* flake = ChildSprite(transform(), 0)) _sequence.Append(DOFade(flake, 0.0f, 0.5f));
    if (SpriteRenderer* mark = ChildSprite(transform(), 1)) _sequence.Append(DOFade(mark, 0.0f, 1.5f));
    // With both sprites present, the fall and the mark's fade run together from 0.5 s to 2.0 s.
    _sequence.Insert(0.5f, DOLocalMoveY(transform(), transform()->localPosition().y - 3.0f, 1.5f));
    _sequence.OnComplete([this] {
        _isDropped = true;
        onDropped.Invoke();
    });
}

}  // namespace Games::LipCleaning
