/*
 * Grows a mask out of a dragged tool and, on release, either lays it into the box under the tool
 * or shrinks it away. TryLay decides which way a release goes. Both zooms and the laying share
 * _itemTween, so each kills the running scale before it goes on.
 */
#include "minigames/care/MakeupCleaning/MaskTool.h"

#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "kit/ItemBox.h"

using namespace engine;

namespace Games::MakeupCleaning {

namespace {
constexpr float kGrowTime = 0.3f;
constexpr float kFadeDelay = 1.0f;  // the mask rests on the face a moment first
constexpr float kFadeTime = 0.5f;
}  // namespace

void MaskTool::Turn(const Vector3& euler) {
    _turnTween.Kill();
    _turnTween = DOLocalRotate(transform(), euler, _backSpeed);
}

void MaskTool::ZoomIn() {
    Common::Item* item = _item.get();
    // A mask that is already held is left alone, or the lines below would reset its scale to zero.
    if (!item || item->IsHolded()) return;
    _itemTween.Kill();
    item->gameObject()->SetActive(true);
    item->transform()->SetLocalScale(Vector3::zero());
    _itemTween = DOScale(item->transform(), 1.0f, kGrowTime);
    Turn(_selectedRot);
}

void MaskTool::ZoomOut() {
    Turn(_deselectedRot);
    Common::Item* item = _item.get();
    if (!item) {
        OnBack(true);
        return;
    }
    // The step is tested first, so a release out of step never offers the mask to a box.
    if (IsActiveStep(_currentStep) && TryLay(item)) {
        OnHide();
        return;
    }
    _itemTween.Kill();
    // The callback keeps a Ref because the item may be destroyed during the shrink.
    Ref<Common::Item> ref(item);
    _itemTween = DOScale(item->transform(), 0.0f, kGrowTime).OnComplete([ref] {
        if (Common::Item* i = ref.get()) i->gameObject()->SetActive(false);
    });
    OnBack(true);
}

bool MaskTool::TryLay(Common::Item* item) {
    Vector3 p = transform()->position();
    Collider2D* hit = Physics2D::OverlapPoint({p.x, p.y}, _layerCheck);
    Common::ItemBox* box = hit ? hit->GetComponent<Common::ItemBox>() : nullptr;
    Common::SlotData* slot = nullptr;
    if (!box || !box->TryAddItem(item, slot)) return false;
    _itemTween.Kill();
    item->currentBox = box;
    item->OnHolded(slot);
    SpriteRenderer* sprite = item->Renderer() ? item->Renderer() : item->GetComponent<SpriteRenderer>();
    // With no sprite there is nothing to fade, so the task completes at once.
    if (!sprite) {
        onCompleted.Invoke();
        return true;
    }
    DOFade(sprite, 0.0f, kFadeTime).SetDelay(kFadeDelay).SetTarget(this).OnComplete([this] {
        onCompleted.Invoke();
    });
    return true;
}

}  // namespace Games::MakeupCleaning
