/*
 * Turns a finger release into either a pour or a trip home, using one tween sequence that each
 * motion kills and replaces. OnDeselected probes the cup's own box against the pour layer and
 * branches to Pour or Return. Pour chains a move with a tilt, a further tilt of the visual, and
 * then Hide, while IEUpdateVisual steps the sprites alongside. Hide raises onHided, which feeds
 * the controller's water count. Start has to run first, since it caches the home position and the
 * components the others use.
 */
#include "minigames/cooking-and-puzzles/NoodleCooking/Cup.h"

#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SelectableItem.h"

using namespace engine;

namespace Games::NoodleCooking {

namespace {
// Where a poured cup waits, off the left edge.
constexpr float kHideX = -12.0f;
}  // namespace

void Cup::Start() {
    SelectableBehaviour::Start();
    // Local and taken once, so a cup caught midway through Return still goes back to its first
    // place.
    _startPos = transform()->localPosition();
    _collider = GetComponent<BoxCollider2D>();
    _audioSource = GetComponent<AudioSource>();
    _leanDrag = GetComponent<Common::DragTranslate>();
    if (Transform* visual = _visual.get()) _renderer = visual->GetComponent<SpriteRenderer>();
}

void Cup::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    Common::PlayKitSound(_selectSfx);
    if (SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName("SelectedItem");
    // Stops a Return still under way, which would otherwise shrink the cup back to 1 against this
    // growth.
    _sequence.Kill();
    _sequence = DOTween::Sequence().Append(DOScale(transform(), 1.2f, 0.5f)).SetTarget(this);
}

void Cup::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    BoxCollider2D* collider = _collider.get();
    Collider2D* hit = nullptr;
    if (collider) {
        Vector3 p = transform()->position();
        Vector2 center = Vector2{p.x, p.y} + collider->offset();
        hit = Physics2D::OverlapBox(center, collider->size(), 0, _pourLayer);
    }
    if (hit)
        Pour(hit->transform()->position());
    else
        Return();
}

void Cup::Pour(Vector3 target) {
    // Each cup pours once.
    if (Common::DragTranslate* drag = _leanDrag.get()) drag->SetEnabled(false);
    if (BoxCollider2D* collider = _collider.get()) collider->SetEnabled(false);
    Transform* t = transform();
    Transform* visual = _visual.get();
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Append(DOMove(t, target, 1.0f).SetEase(EaseType::Linear).OnComplete([this] {
        if (SpriteRenderer* r = _renderer.get()) {
            r->SetSortingLayerName("DeselectedItem");
            r->sortingOrder = 1;
        }
        if (GameObject* water = _waterEffect.get()) water->SetActive(true);
        if (AudioSource* source = _audioSource.get()) source->Play();
    }));
    // The root tilts to -65 while it moves, then the visual adds -25 of its own, so the sprite
    // ends at -90.
    _sequence.Join(DORotate(t, {0, 0, -65}, 1.0f).SetEase(EaseType::Linear).OnStart([this] {
        StartCoroutine(IEUpdateVisual(1, 1.0f));
    }));
    if (visual)
        _sequence.Append(DOLocalRotate(visual, {0, 0, -25}, 3.0f).SetEase(EaseType::Linear).OnStart([this] {
            StartCoroutine(IEUpdateVisual(2, 3.0f));
        }));
    // Comes after 1 s of moving and 3 s of tilting; without a visual the second part is absent and
    // it comes after 1 s.
    _sequence.OnComplete([this] { Hide(); });
}

void Cup::Hide() {
    if (GameObject* water = _waterEffect.get()) water->SetActive(false);
    if (AudioSource* source = _audioSource.get()) source->Stop();
    Transform* t = transform();
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Join(DOMoveX(t, kHideX, 1.0f)).Join(DORotate(t, {0, 0, 0}, 0.5f));
    if (Transform* visual = _visual.get()) _sequence.Join(DOLocalRotate(visual, {0, 0, 0}, 0.5f));
    // Counted as the slide starts, not when it ends.
    onHided.Invoke();
}

void Cup::Return() {
    Transform* t = transform();
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOLocalMove(t, _startPos, 0.5f))
                    .Join(DOScale(t, 1.0f, 0.5f))
                    .OnComplete([this] {
                        if (SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName("DeselectedItem");
                    })
                    .SetTarget(this);
}

// Shares the duration evenly among the step's sprites: 2 sprites over 1 s show for 0.5 s each, 3
// over 3 s for 1 s each. An empty list leaves the sprite as it is, and leaving early also avoids a
// division by zero.
Routine Cup::IEUpdateVisual(int step, float duration) {
    const std::vector<std::shared_ptr<Sprite>>& sprites = step == 1 ? _step1Sprites : _step2Sprites;
    if (sprites.empty()) co_return;
    const float interval = duration / static_cast<float>(sprites.size());
    for (const std::shared_ptr<Sprite>& sprite : sprites) {
        if (SpriteRenderer* r = _renderer.get()) r->sprite = sprite;
        co_await WaitForSeconds(interval);
    }
}

}  // namespace Games::NoodleCooking
