/*
 * Raises the scrap's sorting layer while it is held and, on release, runs a one-way fall that ends
 * by switching the object off and raising onDropped.
 */
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Garbage.h"

#include "engine/tween/TransformTweens.h"
#include "kit/SelectableItem.h"

using namespace engine;

namespace Games::VegetablesCleaning {

namespace {
constexpr float kBottom = -15.0f;
}  // namespace

void Garbage::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    if (SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName("SelectedItem");
    Common::PlayKitSound(_selectSfx);
}

void Garbage::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    if (FingerSelectable* s = selectable()) s->SetEnabled(false);
    Common::PlayKitSound(_dropSfx);
    Transform* t = transform();
    // The time follows from the height: from y = 5 the fall is 20 units, 2 s at speed 10. A speed
    // of zero or less gives 0 s instead of a division by zero.
    float duration = _dropSpeed > 0 ? (t->position().y - kBottom) / _dropSpeed : 0.0f;
    _dropTween = DOMoveY(t, kBottom, duration)
                     .SetEase(EaseType::InQuad)
                     .OnComplete([this] {
                         _isDropped = true;
                         gameObject()->SetActive(false);
                         onDropped.Invoke();
                     })
                     .SetTarget(this);
}

}  // namespace Games::VegetablesCleaning
