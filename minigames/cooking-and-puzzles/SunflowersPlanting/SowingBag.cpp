/*
 * Runs a held bag: picking it up starts a per-frame look straight down from its mouth, which drops
 * a batch either on a sunflower it can treat or, at intervals, on whatever else lies there.
 * Releasing it stops the looking and sends the bag back to its tray. Subclasses decide what can be
 * treated, how it is marked and how pieces fall. Pick-up and release share one sequence and one
 * coroutine handle, so each cancels what the other left running.
 */
#include "minigames/cooking-and-puzzles/SunflowersPlanting/SowingBag.h"

#include <memory>

#include "core/AudioController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TransformTweens.h"
#include "kit/DragTranslate.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/Sunflower.h"

using namespace engine;

namespace Games::SunflowersPlanting {

void SowingBag::Start() {
    SelectableBehaviour::Start();
    _renderer = GetComponent<SpriteRenderer>();
}

void SowingBag::SetSelectable(bool on) {
    if (auto* s = GetComponent<FingerSelectable>()) s->SetEnabled(on);
}

void SowingBag::OnShow() {
    DOLocalMove(transform(), _showPos, 1.0f).SetTarget(this).OnComplete([this] { SetSelectable(true); });
}

void SowingBag::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    AudioController::Instance()->PlaySound(_selectSfx, 1.0f);
    if (SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName("SelectedItem");
    // Killing a return still under way also drops its completion, so a bag caught before it
    // reaches the tray does not call OnBackInTray.
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOLocalRotate(transform(), _selectRot, 0.5f))
                    .Join(DOScale(transform(), 1.2f, 0.5f))
                    .SetTarget(this);
    _timer = 0;
    StopCoroutine(_sowSeedCO);
    _sowSeedCO = StartCoroutine(IESowSeed());
}

void SowingBag::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    // Only the looking stops here. Pieces in the air run on tweens of their own, so a batch
    // dropped before the release still lands.
    StopCoroutine(_sowSeedCO);
    if (SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName("DeselectedItem");
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOLocalMove(transform(), _showPos, 0.5f))
                    .Join(DOLocalRotate(transform(), Vector3::zero(), 0.5f))
                    .Join(DOScale(transform(), 1.0f, 0.5f))
                    .SetTarget(this)
                    .OnComplete([this] { OnBackInTray(); });
}

Routine SowingBag::IESowSeed() {
    if (!ChecksAtPickUp()) co_await WaitForEndOfFrame{};
    for (;;) {
        CheckBelow();
        if (ChecksAtPickUp())
            co_await WaitForNextFrame{};
        else
            co_await WaitForEndOfFrame{};
    }
}

void SowingBag::CheckBelow() {
    if (transform()->position().y <= kLowestHeight) return;
    Transform* mouth = _spawnPoint.get();
    if (!mouth) return;
    Vector3 from = mouth->position();
    RaycastHit2D hit = Physics2D::Raycast({from.x, from.y}, {0, -1}, Physics2D::kUnlimited, _layerMask);
    if (!hit) return;
    Transform* target = hit.transform();
    auto* sunflower = hit.collider->GetComponent<Sunflower>();
    if (sunflower && CanTreat(*sunflower)) {
        // Marked before the pieces fall, because the next look comes while they are still in the
        // air; a CanTreat that reads the mark then starts no second batch.
        Mark(*sunflower);
        Ref<Sunflower> treated(sunflower);
        DropBatch(target, [this, treated] {
            if (Sunflower* s = treated.get()) OnLanded(*s);
        });
        return;
    }
    // Time adds up only over a hit that cannot be treated. With the seed bag's 0.3 s and frames of
    // 0.04 s, the eighth frame reaches 0.32 and drops.
    _timer += Time::deltaTime();
    if (_timer <= SprinkleInterval()) return;
    _timer = 0;
    DropBatch(target, nullptr);
}

void SowingBag::DropBatch(Transform* hit, std::function<void()> onLanded) {
    Transform* mouth = _spawnPoint.get();
    const float height = hit->position().y;
    const float duration = Vector3::Distance(mouth->position(), hit->position()) / _dropSpeed;
    const int count = BatchSize();
    // The completions share this count of pieces still to land. A piece that fails to spawn is
    // taken off at once, or the batch would never finish.
    auto left = std::make_shared<int>(count);
    for (int i = 0; i < count; ++i) {
        Vector3 at = mouth->TransformPoint(PieceLocalPosition());
        Quaternion turn = Quaternion::Euler({0, 0, static_cast<float>(Random::Range(-90, 90))});
        GameObject* piece = ObjectPool::Spawn(_piecePrefab, at, turn);
        if (!piece) {
            --*left;
            continue;
        }
        Ref<GameObject> pieceRef(piece);
        Fall(piece->transform(), height, duration).OnComplete([pieceRef, left, onLanded] {
            if (GameObject* p = pieceRef.get()) ObjectPool::Despawn(p);
            if (--*left == 0 && onLanded) onLanded();
        });
    }
    // If no piece spawned, no fall will end, so the landing is reported here.
    if (*left == 0 && onLanded) onLanded();
}

}  // namespace Games::SunflowersPlanting
