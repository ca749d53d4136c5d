/*
 * Shows the needle while the tool is held and decides on release whether it pierces or goes home.
 * A successful release locks the tool and plays a timed push, whose completion does the postponed
 * return and then tells the listeners.
 */
#include "minigames/care/NavelCleaning/Pierce.h"

#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"

namespace Games::NavelCleaning {

void Pierce::Start() {
    DraggableTool::Start();
    _audioSource = GetComponent<engine::AudioSource>();
    if (engine::SpriteRenderer* needle = Needle()) needle->SetEnabled(false);
}

void Pierce::OnSelected() {
    DraggableTool::OnSelected();
    if (engine::SpriteRenderer* needle = Needle()) needle->SetEnabled(true);
}

void Pierce::OnDeselected() {
    engine::Transform* point = _checkPoint ? _checkPoint.get() : transform();
    engine::Vector3 p = point->position();
    bool overHole = engine::Physics2D::OverlapPoint({p.x, p.y}, _holeLayer) != nullptr;
    // A miss or a wrong step returns the tool at once; a hit leaves both calls to the end of the
    // push.
    if (!overHole || !IsActiveStep(CurrentStep())) {
        OnBack(true);
        DraggableTool::OnDeselected();
        return;
    }
    _isPiercing = true;
    for (const auto& r : _renderers)
        if (engine::SpriteRenderer* renderer = r.get()) renderer->SetSortingLayerName("Default");
    SetInteractable(false);
    engine::Transform* t = transform();
    engine::Ref<engine::Transform> tray(t->parent());
    // Moved out of the tray because _beginPos and _endPos are local to the tray's parent; the tray
    // is kept for putting it back.
    t->SetParent(tray ? tray->parent() : nullptr, true);
    t->SetLocalPosition(_beginPos);
    if (engine::Transform* mask = _mask.get()) {
        mask->gameObject()->SetActive(true);
        engine::DOScale(mask, 1.0f, _duration).SetTarget(this);
    }
    if (_audioSource) _audioSource->Play();
    engine::DOLocalMove(t, _endPos, _duration)
        .OnComplete([this, tray] {
            if (_audioSource) _audioSource->Stop();
            transform()->SetParent(tray.get(), true);
            SetInteractable(true);
            OnBack(true);
            DraggableTool::OnDeselected();
            _isPiercing = false;
            // Raised last, when the tool is already unlocked and back under its tray.
            onPierced.Invoke();
        })
        .SetTarget(this);
}

}  // namespace Games::NavelCleaning
