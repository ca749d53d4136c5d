/*
 * Grows a mask in the tool when it is grabbed and, on release, either leaves it on the collider
 * under the tool or shrinks it away. ZoomIn and ZoomOut both work on the item at `_current`, so
 * advancing that index after the first placement makes the spare the one shown from then on.
 * Placing also needs the tool's step to be active.
 */
#include "minigames/care/LipCleaning/LipMask.h"

#include <string>

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SceneValue.h"

using namespace engine;

namespace Games::LipCleaning {

namespace {
constexpr float kGrowTime = 0.3f;
}

void LipMask::Start() {
    DraggableTool::Start();
    if (_items.size() < 2)
        Common::ReportBadSceneValue(this, "LipMask _items has " + std::to_string(_items.size()) +
                                              " masks, needs 2 (the mask and the spare)");
}

Transform* LipMask::Item() const {
    if (_current < 0 || _current >= static_cast<int>(_items.size())) return nullptr;
    return _items[_current].get();
}

void LipMask::ZoomIn() {
    if (Transform* item = Item()) {
        // Ends a shrink still running from the last release; its callback would otherwise switch
        // the mask off while it is held.
        DOTween::Kill(item);
        item->gameObject()->SetActive(true);
        item->SetLocalScale(Vector3::zero());
        DOScale(item, 1.0f, kGrowTime).SetTarget(item);
    }
    DOLocalRotate(transform(), _selectedRot, _backSpeed).SetTarget(this);
}

void LipMask::ZoomOut() {
    DOLocalRotate(transform(), _deselectedRot, _backSpeed).SetTarget(this);
    Transform* item = Item();
    if (_current <= 0 && IsActiveStep(_currentStep)) {
        Vector3 p = transform()->position();
        Collider2D* hit = Physics2D::OverlapPoint({p.x, p.y}, _layerCheck);
        OnBack(true);
        if (hit && item) {
            AudioController::Instance()->PlaySound(_holdSfx, 1.0f);
            DOTween::Kill(item);
            item->SetParent(hit->transform(), false);
            item->SetLocalPosition(Vector3::zero());
            item->SetLocalScale(Vector3::one());
            if (auto* sprite = item->GetComponent<SpriteRenderer>())
                DOFade(sprite, 0.0f, 0.5f).SetDelay(1.0f).SetTarget(this).OnComplete([this] {
                    onCompleted.Invoke();
                });
            else
                onCompleted.Invoke();
            // Advanced at once, not when the fade ends, so a grab during those 1.5 s gets the
            // spare and cannot disturb or complete the laid mask again.
            ++_current;
            return;
        }
    } else {
        OnBack(true);
    }
    ShrinkAway(item);
}

void LipMask::ShrinkAway(Transform* item) {
    if (!item) return;
    DOTween::Kill(item);
    DOScale(item, 0.0f, kGrowTime).SetTarget(item).OnComplete([item] {
        item->gameObject()->SetActive(false);
    });
}

}  // namespace Games::LipCleaning
