/*
 * Moves a knife through one cut for each vegetable it is given. SetVegetable turns the collider
 * on; Cut turns it off again and starts both the stroke and the delayed call that shows the
 * slices. The end of the stroke tells the vegetable that the cut is finished.
 */
#include "minigames/cooking-and-puzzles/MakeHamburger/Knife.h"

#include "core/AudioController.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/Vegetable.h"

namespace Games::MakeHamburger {

void Knife::Start() {
    transform()->SetPosition(_startPos);
    if (engine::SpriteRenderer* r = _knifeSR.get(); r && _horKnifeSprite) r->sprite = _horKnifeSprite;
    if (engine::Collider2D* c = _collider.get()) c->SetEnabled(false);
}

void Knife::SetVegetable(Vegetable* vegetable) {
    _vegetable = vegetable;
    if (engine::Collider2D* c = _collider.get()) c->SetEnabled(true);
}

void Knife::Cut() {
    if (!_vegetable) return;
    StartCoroutine(IECut());
    // The delayed call holds its own Ref and looks it up when it fires, so a vegetable gone by
    // then is skipped.
    engine::Ref<Vegetable> vegetable = _vegetable;
    engine::DelayedCall(
        _cutDelayTime,
        [vegetable] {
            if (Vegetable* v = vegetable.get()) v->ShowSlice();
        },
        true)
        .SetTarget(this);
    // A second tap during the stroke would start another one; the collider stays off until
    // SetVegetable is called again.
    if (engine::Collider2D* c = _collider.get()) c->SetEnabled(false);
}

engine::Routine Knife::IECut() {
    engine::Transform* t = transform();
    if (engine::SpriteRenderer* r = _knifeSR.get(); r && _verKnifeSprite) r->sprite = _verKnifeSprite;
    engine::Tween move = engine::DOMove(t, _endPos, _moveTime).SetEase(engine::EaseType::Linear).SetTarget(this);
    // Ten yoyo loops are five swells and five returns, so the scale ends at one; with a _moveTime
    // of 1 each loop takes 0.1 seconds.
    engine::Tween scale = engine::DOScale(t, engine::Vector3::one() * 1.2f, _moveTime / 10)
        .SetLoops(10, engine::LoopType::Yoyo)
        .SetEase(engine::EaseType::Linear)
        .SetTarget(this);
    // Five cut sounds spread over the stroke, whatever the game's speed.
    for (int k = 1; k <= 5; ++k)
        engine::DelayedCall(
            _moveTime * static_cast<float>(k) / 5,
            [this] {
                if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_cutSfx, 1.0f);
            },
            true)
            .SetTarget(this);
    co_await engine::WaitForSeconds(_moveTime);
    // The stroke's tweens may end in this same frame after us; they must not undo the jump back.
    move.Kill();
    scale.Kill();
    t->SetPosition(_startPos);
    t->SetLocalScale(engine::Vector3::one());
    if (engine::SpriteRenderer* r = _knifeSR.get(); r && _horKnifeSprite) r->sprite = _horKnifeSprite;
    if (Vegetable* v = _vegetable.get()) v->FinishCut();
}

}  // namespace Games::MakeHamburger
