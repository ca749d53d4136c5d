/*
 * Slides a vessel on and off the table, swings it over a cup and lets its juice run out frame by
 * frame. Pour starts a swing, and the end of that swing starts IEPour, which runs until the cup is
 * full, play stops or the vessel is empty, and then leaves through Back or Hide. Back also breaks
 * off a pour from outside. The moves share _sequence, and a new one kills the last, so two never
 * pull at the transform together. _fillAmount holds the level, and the mask's material gets a copy
 * for drawing.
 */
#include "minigames/cooking-and-puzzles/JuiceSort/Bottle.h"

#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/cooking-and-puzzles/JuiceSort/Cup.h"

namespace Games::JuiceSort {

using engine::DOLocalMove;
using engine::DOLocalRotate;
using engine::DOMove;
using engine::DOTween;
using engine::EaseType;
using engine::Vector3;

// Copies the scene's values into the material, so they must be set before this runs.
void Bottle::Start() {
    _manager = GameManager::Instance();
    _renderers.clear();
    for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(true))
        _renderers.push_back(r);

    if (engine::SpriteRenderer* mask = _mask.get()) {
        engine::Material* m = mask->material();
        m->SetColor("_Color", _color);
        m->SetFloat("_ScaleFactor", _factor);
        m->SetFloat("_FillAmount", _fillAmount);
    }
    if (engine::LineRenderer* line = _line.get()) {
        line->startWidth = line->endWidth = 0.1f;
        line->startColor = line->endColor = _color;
        line->gameObject()->SetActive(false);
    }
    // Virtual: a cup runs its own Show here and waits a second before it slides in.
    Show();
}

void Bottle::Show() {
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Append(DOLocalMove(transform(), _showPos, 1.0f));
    if (engine::SpriteRenderer* mask = _mask.get()) mask->SetEnabled(true);
}

void Bottle::Hide() {
    HideLine();
    SetMaskFloat("_ScaleRotate", 1.0f);
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    if (_body) _sequence.Join(DOLocalRotate(_body.get(), Vector3::zero(), 0.5f));
    if (_rotator) _sequence.Join(DOLocalRotate(_rotator.get(), Vector3::zero(), 0.5f));
    _sequence.Join(DOLocalMove(transform(), _hidePos, 1.0f));
    // The juice disappears at once, while the glass still takes a second to slide away.
    if (engine::SpriteRenderer* mask = _mask.get()) mask->SetEnabled(false);
}

void Bottle::Back() {
    if (_pourCO) StopCoroutine(_pourCO);
    _pourCO.Reset();
    // Looser than kEmptyLevel: a bottle let go at -0.46 is not yet empty by IEPour's test, but it
    // leaves here with its last 0.04.
    if (!_isEmpty && _hideWhenEmpty && _fillAmount <= -0.45f) {
        // Too little left to bother the player with: it leaves the table.
        _isEmpty = true;
        Hide();
        return;
    }
    SetSortingLayer("DeselectedItem");
    HideLine();

    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    if (_body) _sequence.Join(DOLocalRotate(_body.get(), Vector3::zero(), 0.5f));
    if (engine::Transform* rotator = _rotator.get())
        _sequence.Join(DOLocalRotate(rotator, Vector3::zero(), 0.5f).OnUpdate([this, rotator] {
            SetMaskFloat("_ScaleRotate", _scaleRotateCurve.Evaluate(rotator->localEulerAngles().z));
        }));
    _sequence.Join(DOLocalMove(transform(), _showPos, 0.5f));
    if (engine::SpriteRenderer* mask = _mask.get()) mask->SetEnabled(true);
}

void Bottle::Pour(Cup* cup) {
    if (_isEmpty || !cup) return;
    SetSortingLayer("SelectedItem");
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    if (_body) _sequence.Join(DOLocalRotate(_body.get(), {0, 0, 25}, 0.5f).SetEase(EaseType::InQuad));
    // Read once, when the swing begins: the vessel heads for where the cup is now.
    Vector3 over = cup->pourPoint ? cup->pourPoint->position() : cup->transform()->position();
    _sequence.Join(DOMove(transform(), over, 0.5f).SetEase(EaseType::OutQuad));
    engine::Ref<Cup> target = cup;
    // A release before the swing ends kills the sequence, so no juice flows.
    _sequence.OnComplete([this, target] { _pourCO = StartCoroutine(IEPour(target)); });
}

// Each pass of the loop is one frame: check whether to stop, tilt a little further, then move the
// juice that no longer fits. The cup is checked before the vessel's own level, so if the cup fills
// just as the vessel runs dry, Back is taken.
engine::Routine Bottle::IEPour(engine::Ref<Cup> cup) {
    while (true) {
        Cup* into = cup.get();
        GameManager* manager = _manager.get();
        if (!into || !manager || manager->CurrentState() != GameState::Playing || into->IsFull()) {
            Back();
            co_return;
        }
        if (_fillAmount <= kEmptyLevel) {
            _isEmpty = true;
            if (_hideWhenEmpty)
                Hide();
            else
                Back();
            co_return;
        }
        if (engine::Transform* rotator = _rotator.get()) {
            // Covers a fraction of the remaining angle each frame, so the tilt slows as it nears
            // _pourAngle. At speed 1 and a 0.02 s frame, the first step from 0 towards 115 is 2.3
            // degrees. The clamp keeps a long frame from overshooting.
            float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * _pourSpeed);
            // Euler angles as the engine reports them, each in [0, 360): the curves are keyed that way.
            Vector3 current = rotator->localEulerAngles();
            Vector3 target(0, 0, _pourAngle);
            rotator->SetLocalEulerAngles(current + (target - current) * t);

            float angle = rotator->localEulerAngles().z;
            float holds = _fillAmountCurve.Evaluate(angle);
            SetMaskFloat("_ScaleRotate", _scaleRotateCurve.Evaluate(angle));
            // With a curve falling from 0.5 at 0 degrees to -0.5 at 100, a vessel at 0.3 starts to
            // pour past 20 degrees. At 30 degrees it can hold 0.2, so 0.1 leaves; with _factor 2
            // and _multiple 1 the cup receives 0.2, which it divides by its own _factor.
            if (holds < _fillAmount) {
                into->OnFill(_multiple * ((_fillAmount - holds) * _factor));
                _fillAmount = holds;
                SetMaskFloat("_FillAmount", _fillAmount);
                if (engine::LineRenderer* line = _line.get()) {
                    // Switched on with the first juice that leaves, and off again by Back or Hide
                    // through HideLine.
                    line->gameObject()->SetActive(true);
                    if (into->pourPoint) line->SetPosition(0, into->pourPoint->position());
                    if (into->bottomPoint) line->SetPosition(1, into->bottomPoint->position());
                }
            }
        }
        co_await engine::WaitForNextFrame{};
    }
}

void Bottle::SetSortingLayer(const std::string& layer) {
    // Covers the sprites gathered in Start; before that the list is empty and nothing changes.
    for (auto& r : _renderers)
        if (r) r->SetSortingLayerName(layer);
}

void Bottle::SetMaskFloat(const char* property, float value) {
    if (engine::SpriteRenderer* mask = _mask.get()) mask->material()->SetFloat(property, value);
}

void Bottle::HideLine() {
    if (engine::LineRenderer* line = _line.get()) line->gameObject()->SetActive(false);
}

}  // namespace Games::JuiceSort
