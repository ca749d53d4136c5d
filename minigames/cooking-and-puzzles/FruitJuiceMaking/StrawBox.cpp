/*
 * Draws a single straw out of its dispenser and settles where it ends up on release. Picking up
 * shows the straw and grows it from nothing; letting go offers it to the boxes under it, and if
 * none takes it, shrinks it back and hides it. Both paths share one sequence, which is killed
 * before each new use so that two animations never pull at the straw together.
 */
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/StrawBox.h"

#include <vector>

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "kit/ItemBox.h"

using namespace engine;

namespace Games::FruitJuiceMaking {

namespace {
constexpr float kDrawTime = 0.3f;
constexpr float kDrawnScale = 1.2f;
}  // namespace

void StrawBox::Start() {
    SelectableBehaviour::Start();
    if (Common::Item* straw = _item.get()) _renderer = straw->GetComponent<SpriteRenderer>();
}

void StrawBox::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    AudioController::Instance()->PlaySound(_selectSfx, 1.0f);
    Common::Item* straw = _item.get();
    if (!straw) return;
    if (SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName("SelectedItem");
    straw->gameObject()->SetActive(true);
    Transform* t = straw->transform();
    t->SetLocalScale(Vector3::zero());
    // Stops a return still under way, whose completion would hide the straw just drawn.
    _sequence.Kill();
    _sequence = DOTween::Sequence().Join(DOScale(t, kDrawnScale, kDrawTime)).SetTarget(this);
}

void StrawBox::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    Common::Item* straw = _item.get();
    if (!straw) return;
    if (SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName("Default");
    const Vector3 p = straw->transform()->position();
    // Probes at the straw's own position, not the finger's.
    Physics2D::OverlapPointAll({p.x, p.y}, _layerMask, _hits);
    for (Collider2D* hit : _hits) {
        auto* box = hit->GetComponent<Common::ItemBox>();
        Common::SlotData* slot = nullptr;
        // TryAddItem comes last because it does the placing; a disabled box is never asked.
        if (!box || !box->enabled() || !box->TryAddItem(straw, slot)) continue;
        // The straw stays in the cup and the dispenser is done.
        if (FingerSelectable* s = selectable()) s->SetEnabled(false);
        AudioController::Instance()->PlaySound(_holdSfx, 1.0f);
        _sequence.Kill();
        straw->currentBox = box;
        straw->OnHolded(slot);
        return;
    }
    // The straw may be gone by the time the slide ends, so the callback looks it up again through
    // the reference.
    Ref<Common::Item> ref(straw);
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOLocalMove(straw->transform(), Vector3::zero(), kDrawTime))
                    .Join(DOScale(straw->transform(), 0.0f, kDrawTime))
                    .OnComplete([ref] {
                        if (Common::Item* s = ref.get()) s->gameObject()->SetActive(false);
                    })
                    .SetTarget(this);
}

}  // namespace Games::FruitJuiceMaking
