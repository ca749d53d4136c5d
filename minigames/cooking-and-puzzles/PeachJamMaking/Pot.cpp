/*
 * Lets a carried bowl tip its load into whatever vessel lies under its spout, and lets the pot
 * answer by growing its fill. The bowl decides on release: with a vessel found it tilts, calls the
 * vessel's OnPour and then returns; with none it goes straight home. Each class keeps its running
 * tween in _sequence and kills it before starting the next, so two never pull on the same object.
 */
#include "minigames/cooking-and-puzzles/PeachJamMaking/Pot.h"

#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "kit/DragTranslate.h"
#include "kit/SelectableItem.h"

using namespace engine;

namespace Games::PeachJamMaking {

void Pot::OnPour(float duration) {
    SpriteRenderer* fill = _waterRenderer.get();
    if (!fill) {
        Debug::LogError("PeachJamMaking: the pot has no fill to show", this);
        // Without a fill the pour still reports completion, at once, so a listener such as Step4
        // is not left waiting. IsFilled stays false in this case.
        onCompleted.Invoke();
        return;
    }
    _sequence.Kill();
    // The scale is inserted at 0, so it runs beside the fade and sets the total length: a 1.5 s
    // pour is opaque at 0.6 s, full size at 1.5 s, and only then completes.
    _sequence = DOTween::Sequence()
                    .Append(DOFade(fill, 1.0f, duration / 2.5f))
                    .Insert(0, DOScale(fill->transform(), 1.0f, duration))
                    .OnComplete([this] {
                        _isFilled = true;
                        onCompleted.Invoke();
                    })
                    .SetTarget(this);
}

void PourBowl::Start() {
    SelectableBehaviour::Start();
    _startPos = transform()->localPosition();
}

void PourBowl::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    _sequence.Kill();
    _sequence = DOTween::Sequence().Append(DOScale(transform(), 1.1f, 0.2f)).SetTarget(this);
}

void PourBowl::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    Transform* spout = _spout.get();
    Vector3 p = (spout ? spout : transform())->position();
    // A bowl that has already poured skips the search, so it can only go home.
    Collider2D* hit = _isPoured ? nullptr : Physics2D::OverlapPoint({p.x, p.y}, _targetLayer);
    IPourable* vessel = hit ? Common::FindPourable(hit->gameObject()) : nullptr;
    if (!vessel) {
        Back();
        return;
    }
    // It pours once: it is not picked again.
    _isPoured = true;
    if (FingerSelectable* s = selectable()) s->SetEnabled(false);
    if (auto* drag = GetComponent<Common::DragTranslate>()) drag->SetEnabled(false);
    Common::PlayKitSound(_pourSfx);
    _sequence.Kill();
    // With the default 1.5 s the tilt ends at 0.3 s, stream and vessel run together until 1.8 s,
    // and Back has the bowl home at 2.1 s.
    _sequence = DOTween::Sequence()
                    .Append(DOLocalRotate(transform(), {0, 0, 60}, 0.3f))
                    .AppendCallback([this, vessel] {
                        if (GameObject* s = _stream.get()) s->SetActive(true);
                        vessel->OnPour(_pourDuration);
                    })
                    .AppendInterval(_pourDuration)
                    .AppendCallback([this] {
                        if (GameObject* s = _stream.get()) s->SetActive(false);
                        if (GameObject* c = _content.get()) c->SetActive(false);
                        Back();
                    })
                    .SetTarget(this);
}

void PourBowl::Back() {
    Transform* t = transform();
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOLocalMove(t, _startPos, 0.3f))
                    .Join(DOLocalRotate(t, Vector3::zero(), 0.3f))
                    .Join(DOScale(t, 1.0f, 0.3f))
                    .SetTarget(this);
}

}  // namespace Games::PeachJamMaking
