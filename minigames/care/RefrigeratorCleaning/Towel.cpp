/*
 * Runs one grab of the towel from selection to release. Selecting starts a coroutine that checks
 * every frame whether the towel is over the interior, and either raises the failure or switches
 * the wipe on and off. Releasing stops it, reads the dirt left, and sends the towel off or back to
 * its place.
 */
#include "minigames/care/RefrigeratorCleaning/Towel.h"

#include <algorithm>

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"

namespace Games::RefrigeratorCleaning {

void Towel::Start() {
    SelectableBehaviour::Start();
    _renderer = GetComponent<engine::SpriteRenderer>();
    // Kept in local space to match the DOLocalMove that brings the towel back.
    _startPos = transform()->localPosition();
}

void Towel::SetPainter(bool active) {
    if (engine::GameObject* p = _painter.get())
        if (p->activeSelf() != active) p->SetActive(active);
}

void Towel::OnSelected(engine::TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_selectSfx, 1, 0);
    if (engine::SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName("SelectedItem");
    StopCoroutine(_checkAreaCO);
    _checkAreaCO = StartCoroutine(IECheckArea());
    // Ends the previous grab's or release's tweens, which would otherwise pull scale, rotation and
    // position against the new ones.
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    _sequence.Join(engine::DOScale(transform(), 1.1f, 0.3f))
        .Join(engine::DOLocalRotate(transform(), {0, 0, -60}, 0.3f));
}

engine::Routine Towel::IECheckArea() {
    // Taken once per grab: a towel picked up after the last rubbish is out wipes normally.
    const bool tooEarly = std::any_of(_items.begin(), _items.end(),
                                      [](const engine::Ref<TrashItem>& i) { return i && !i->IsRemoved(); });
    while (true) {
        engine::Vector3 at = transform()->position();
        bool over = engine::Physics2D::OverlapPoint({at.x, at.y}, _layerMask) != nullptr;
        if (tooEarly) {
            if (over) {
                onStepFailed.Invoke();
                // Ending the coroutine here limits the failure to one per grab, and the painter is
                // never switched on in that grab.
                co_return;
            }
        } else {
            SetPainter(over);
        }
        co_await engine::WaitForNextFrame{};
    }
}

void Towel::OnDeselected(engine::TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    // Stopped before the painter goes off, so no later check can switch it on again.
    StopCoroutine(_checkAreaCO);
    SetPainter(false);
    engine::ChangeCounter* counter = _changeCounter.get();
    // Less than a tenth of the dirt may remain: 0.08 completes the wipe, 0.1 doesn't. Without a
    // counter it never completes.
    if (counter && counter->Ratio() < 0.1f) {
        _isCompleted = true;
        if (::PaintableTexture* layer = _paintableTexture.get()) layer->Fade(0.5f, 0);
        onCompleted.Invoke();
    }
    if (engine::SpriteRenderer* r = _renderer.get()) r->SetSortingLayerName("DeselectedItem");
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    _sequence.Join(engine::DOScale(transform(), 1.0f, 0.3f))
        .Join(engine::DOLocalRotate(transform(), {0, 0, 0}, 0.3f));
    if (_isCompleted)
        _sequence.Join(engine::DOMoveX(transform(), -15, 0.5f));
    else
        _sequence.Join(engine::DOLocalMove(transform(), _startPos, 0.3f));
}

}  // namespace Games::RefrigeratorCleaning
