/*
 * Takes one flower through its pictures: fertilizing plays the early ones on a timer, watering
 * advances a clock that picks the rest, and a full clock starts the shaking that drops gems and
 * raises onCompleted. The picture index and the clock describe the same growth, so fertilizing
 * sets the clock to match before watering goes on. Each change of picture by watering also
 * rebuilds the collider on the visual child.
 */
#include "minigames/cooking-and-puzzles/SunflowersPlanting/Sunflower.h"

#include <cmath>

#include "core/AudioController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/Gem.h"

using namespace engine;

namespace Games::SunflowersPlanting {

void Sunflower::Start() {
    Component::Start();
    _renderer = GetComponentInChildren<SpriteRenderer>();
    // A flower flagged this way needs neither bag: it counts as sown and fed, and shoots up as
    // soon as it starts.
    if (_isFirst) {
        IsGrowed = true;
        IsFertilized = true;
        OnFertilize();
    }
}

void Sunflower::Show(int picture) {
    SpriteRenderer* r = _renderer.get();
    if (!r || picture < 0 || picture >= static_cast<int>(_sprites.size())) return;
    r->sprite = _sprites[static_cast<size_t>(picture)];
}

// The watered flower's collider follows its picture.
void Sunflower::RefitCollider() {
    Transform* visual = _visual.get();
    if (!visual) return;
    GameObject* go = visual->gameObject();
    // Removed at once rather than at the end of the frame, so the old shape is gone before the new
    // collider is added.
    if (auto* old = go->GetComponent<PolygonCollider2D>()) Object::DestroyImmediate(old);
    if (SpriteRenderer* r = _renderer.get(); r && r->sprite && r->sprite->physicsShapes.empty())
        r->sprite->physicsShapes = {r->sprite->outline};
    go->AddComponent<PolygonCollider2D>();
}

void Sunflower::OnGrow() {
    Transform* visual = _visual.get();
    if (!visual) return;
    DOScale(visual, 1.0f, 1.0f).SetDelay(0.5f).SetTarget(this);
}

void Sunflower::OnFertilize() { StartCoroutine(IEFertilize()); }

Routine Sunflower::IEFertilize() {
    // With ten pictures this is 7; with five it is 4, the last one. An empty list gives -1 and the
    // loop is skipped.
    const int last = std::min(kFertilizedPicture, static_cast<int>(_sprites.size()) - 1);
    while (_current < last) {
        ++_current;
        Show(_current);
        if (_current < last) co_await WaitForSeconds(0.15f);
    }
    co_await WaitForSeconds(0.15f);
    // Ten pictures and a duration of 2 s give 2 * 7 / 10 = 1.4, which UpdateVisual turns back into
    // picture 7, leaving about 0.6 s of watering.
    if (!_sprites.empty())
        _currentTime = _duration * static_cast<float>(_current) / static_cast<float>(_sprites.size());
    RefitCollider();
    if (TweenAnimation* sway = _tweenAnimation.get()) sway->DOPlay();
}

void Sunflower::UpdateVisual() {
    if (!IsFertilized) return;
    if (_currentTime <= _duration) {
        const int count = static_cast<int>(_sprites.size());
        // Halves go to the even neighbour.
        int index = static_cast<int>(std::nearbyint(_currentTime / _duration * static_cast<float>(count)));
        // Near the end the index can equal the count: 1.95 s of 2 s gives 9.75, rounded to 10. It
        // is ignored and picture 9 stays.
        if (index >= 0 && index < count && index != _current) {
            _current = index;
            Show(_current);
            RefitCollider();
        }
        _currentTime += Time::deltaTime();
        return;
    }
    // The flag is never cleared, so further watering cannot drop a second load of gems.
    if (_isShaking) return;
    _isShaking = true;
    StartCoroutine(IEShaking());
}

Routine Sunflower::IEShaking() {
    AudioController::Instance()->PlayHaptic(HapticType::Medium);
    if (TweenAnimation* sway = _tweenAnimation.get()) {
        sway->duration = 0.3f;
        sway->DORewind();
        // The tween is built anew so that the shorter duration takes effect.
        sway->RecreateTweenAndPlay();
    }
    for (int i = 0; i < _gemCount; ++i) {
        Transform* spawn = _spawnPoint.get();
        Vector3 at = spawn ? spawn->TransformPoint({Random::Range(-1.0f, 1.0f), 0, 0}) : transform()->position();
        if (auto* gem = ObjectPool::Spawn<Gem>(_gemPrefab, at, Quaternion::identity())) gem->OnDrop(transform());
        co_await WaitForSeconds(0.25f);
    }
    // Set before the event, because the controller's handler asks IsCompleted of each flower, this
    // one included.
    _isCompleted = true;
    onCompleted();
}

void Sunflower::OnDead() {
    if (TweenAnimation* sway = _tweenAnimation.get()) sway->DOKill();
    SpriteRenderer* r = _renderer.get();
    if (!r) return;
    DOColor(r, Color(0, 0, 0, 1), 2.5f).SetEase(EaseType::InQuad).SetTarget(this).OnComplete([this] {
        if (SpriteRenderer* flower = _renderer.get()) flower->sprite = _deathSprite;
        DOScale(transform(), 0.0f, 1.0f).SetTarget(this).OnComplete([this] { gameObject()->SetActive(false); });
    });
}

}  // namespace Games::SunflowersPlanting
