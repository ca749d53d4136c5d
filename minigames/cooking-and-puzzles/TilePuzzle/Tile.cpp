#include "minigames/cooking-and-puzzles/TilePuzzle/Tile.h"

#include "core/AudioController.h"
#include "engine/core/Random.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

namespace Games::TilePuzzle {

using engine::Quaternion;
using engine::Vector3;

void Tile::Awake() {
    SelectableBehaviour::Awake();
    if (!_renderer) _renderer = GetComponentInChildren<engine::SpriteRenderer>(true);
    _collider = GetComponent<engine::Collider2D>();
}

bool Tile::CheckCorrect(float extraDegrees) const {
    engine::Transform* t = transform();
    Vector3 diagonal = (t->up() - t->right()).normalized();
    diagonal = Quaternion::Euler(0, 0, extraDegrees) * diagonal;
    Vector3 toOrigin = (Vector3::zero() - t->position()).normalized();
    return Vector3::Dot(diagonal, toOrigin) > 0.5f;
}

void Tile::OnSelected(engine::TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_selectSfx, 1, 0);
    EnableSelect(false);
    if (_renderer) _renderer->SetSortingLayerName(_selectedLayer);
    if (_placeVfx) _placeVfx->Stop();

    // Judged for where the turn will end, so the level answers the tap that finishes it at once.
    _isCorrect = CheckCorrect(-90);
    onPlaced.Invoke();

    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    _sequence.Append(engine::DOScale(transform(), 1.2f, 0.25f));
    _sequence.Append(engine::DOScale(transform(), 1.0f, 0.25f));
    _sequence.Insert(0, engine::DOLocalRotate(transform(), {0, 0, -90}, 0.5f, engine::RotateMode::FastBeyond360)
                            .SetRelative());
    _sequence.OnComplete([this] {
        if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_placeSfx, 1, 0);
        EnableSelect(true);
        if (_renderer) _renderer->SetSortingLayerName(_defaultLayer);
        if (_placeVfx) _placeVfx->Play();
    });
}

void Tile::EnableSelect(bool enabled) {
    if (_collider) _collider->SetEnabled(enabled);
}

void Tile::RandomRotation() {
    // A quarter turn still running (a quick second tap while the group changed) ends first, so the two
    // turns never write the angle at once and the tile stays square; the scramble then keeps it untouchable.
    if (_sequence.IsActive()) _sequence.Complete();
    EnableSelect(false);
    int turns = engine::Random::Range(1, 4);
    // Relative: the turn starts from wherever the tile rests after the wait.
    _scrambleTween.Kill();
    _scrambleTween = engine::DOLocalRotate(transform(), {0, 0, -90.0f * static_cast<float>(turns)}, 0.5f,
                                           engine::RotateMode::FastBeyond360)
                         .SetRelative()
                         .SetDelay(0.5f)
                         .OnComplete([this] {
                             _isCorrect = CheckCorrect(0);
                             EnableSelect(true);
                         });
}

void Tile::ShowFinal() {
    EnableSelect(false);
    if (engine::SpriteRenderer* r = _finalRenderer.get())
        engine::DOFade(r, 1, 0.5f).SetDelay(0.5f).SetEase(engine::EaseType::InQuad);
}

}  // namespace Games::TilePuzzle
