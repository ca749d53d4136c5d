/*
 * Decides on release what the knife does, from the collider under it. A blunt knife over the
 * sharpener plays its strokes, a sharpened one over a cuttable vegetable hands its movement to
 * that vegetable, and the rest goes straight to ReleaseAndBack. The base class's release is put
 * off until the strokes or the cut are over.
 */
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Knife.h"

#include <typeinfo>

#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SelectableItem.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Vegetable.h"

using namespace engine;

namespace Games::VegetablesCleaning {

namespace {
constexpr float kStroke = 0.3f;
constexpr int kStrokes = 3;
}  // namespace

void Knife::Start() {
    DraggableTool::Start();
    Collider2D* collider = _collider.get();
    // The exact type is compared, so the static_cast holds. Without a box the overlap test is
    // skipped and a release just sends the knife back.
    if (collider && typeid(*collider) == typeid(BoxCollider2D)) _boxCollider = static_cast<BoxCollider2D*>(collider);
}

void Knife::OnDeselected() {
    BoxCollider2D* box = _boxCollider.get();
    Vector3 p = transform()->position();
    Collider2D* hit = box ? Physics2D::OverlapBox({p.x, p.y}, box->size(), 0, _layerCheck) : nullptr;
    if (hit && hit->gameObject()->CompareTag("Player") && !_isSharped) {
        Sharpen(hit->transform());
        return;
    }
    Vegetable* vegetable = hit ? hit->GetComponent<Vegetable>() : nullptr;
    if (_isSharped && vegetable && vegetable->CanCut()) {
        _sequence.Kill();
        SetInteractable(false);
        // The vegetable moves this knife's transform during the cut and calls back at the end, so
        // the way back must not start here.
        vegetable->OnCutted(this, [this] { ReleaseAndBack(); });
        return;
    }
    ReleaseAndBack();
}

void Knife::ReleaseAndBack() {
    DraggableTool::OnDeselected();
    OnBack(true);
}

void Knife::Sharpen(Transform* sharpener) {
    // The first two children mark the ends of a stroke.
    if (sharpener->childCount() < 2) {
        ReleaseAndBack();
        return;
    }
    Transform* t = transform();
    Vector3 from = sharpener->GetChild(0)->position(), to = sharpener->GetChild(1)->position();
    t->SetPosition(from);
    SetInteractable(false);
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    // Three strokes there and back take 3 * (0.3 + 0.3) = 1.8 s, with the sound at the far end of
    // each.
    for (int i = 0; i < kStrokes; ++i) {
        _sequence.Append(DOMove(t, to, kStroke).OnComplete([this] { Common::PlayKitSound(_sharpSfx); }));
        _sequence.Append(DOMove(t, from, kStroke));
    }
    _sequence.OnComplete([this] {
        _isSharped = true;
        if (!_sprites.empty()) _sprites[0] = _sharpedSprite;
        ReleaseAndBack();
        DelayedCall(
            0.5f,
            [this] {
                if (GameObject* fx = _sharpedEffect.get()) fx->SetActive(true);
                Common::PlayKitSound(_sharpedSfx);
            },
            true)
            .SetTarget(this);
    });
}

}  // namespace Games::VegetablesCleaning
