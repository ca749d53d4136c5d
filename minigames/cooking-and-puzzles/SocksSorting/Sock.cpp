/*
 * Carries a sock from pick-up to release and decides there between Swap and Back. OnSelected
 * records the position in _startPos; the release probes a single point, and the recorded position
 * then becomes the goal of the other sock in a swap, or of this one on a miss. The carried sock's
 * collider stays off until the closing move has ended.
 */
#include "minigames/cooking-and-puzzles/SocksSorting/Sock.h"

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"

namespace Games::SocksSorting {

using engine::Vector3;

void Sock::Start() {
    SelectableBehaviour::Start();
    _renderer = GetComponentInChildren<engine::SpriteRenderer>(true);
    _collider = GetComponent<engine::Collider2D>();
    if (engine::Collider2D* c = _collider.get()) _offset = Vector3(c->offset().x, c->offset().y, 0);
    _startPos = transform()->position();
    _startScale = transform()->localScale();
}

void Sock::SetSortingLayer(const char* layer) {
    if (engine::SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName(layer);
}

void Sock::EnableCollider(bool enabled) {
    if (engine::Collider2D* c = _collider.get()) c->SetEnabled(enabled);
}

void Sock::OnSelected(engine::TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_selectSfx, 1, 0);
    // Off while carried, so the probe at the release finds the sock underneath and not this one.
    EnableCollider(false);
    // Taken anew at each pick-up, because a swap leaves the sock elsewhere than at Start.
    _startPos = transform()->position();
    SetSortingLayer("SelectedItem");
    engine::DOScale(transform(), _startScale * 1.2f, 0.3f);
}

void Sock::OnDeselected(engine::TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    Vector3 at = transform()->position() + _offset;
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({at.x, at.y}, _layerMask);
    Sock* other = hit ? hit->GetComponent<Sock>() : nullptr;
    // In C++ the remainder keeps the sign, so -3 % 2 is -1; adding 2 and taking the remainder
    // again gives 1, the same as for 3. Places 3 and 1 match, 0 and 1 do not.
    if (other && other != this && (other->index % 2 + 2) % 2 == (index % 2 + 2) % 2)
        Swap(other);
    else
        Back();
}

void Sock::Swap(Sock* other) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_dropSfx, 1, 0);
    engine::DOScale(transform(), _startScale, 0.3f);
    engine::DOMove(transform(), other->transform()->position(), 0.3f);
    // The callback runs 0.3 seconds later, so it asks this reference again whether the other sock
    // is still there.
    engine::Ref<Sock> otherRef = other;
    engine::DOMove(other->transform(), _startPos, 0.3f).OnComplete([this, otherRef] {
        // The places must change before onDropped is raised, since its listener compares them for
        // the win: a sock from 3 dropped on one at 1 now has 1, and the other 3.
        if (Sock* o = otherRef.get()) std::swap(index, o->index);
        EnableCollider(true);
        SetSortingLayer("DeselectedItem");
        onDropped.Invoke();
    });
}

void Sock::Back() {
    engine::DOScale(transform(), _startScale, 0.3f);
    engine::DOMove(transform(), _startPos, 0.3f).OnComplete([this] {
        SetSortingLayer("DeselectedItem");
        EnableCollider(true);
    });
}

}  // namespace Games::SocksSorting
