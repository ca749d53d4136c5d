/*
 * Turns the release of a dragged tool into progress on the room. On release a tool looks for a
 * collider beneath it on its layer mask, and either slides back or does its work and raises an
 * event. The hammer, firewood and fire all move one shared Fireplace through its stages, while a
 * pane fills a window frame directly. Step1 listens to the fireplace and the panes, passes their
 * progress on as level steps, and finishes the stage when both sides are done, in whichever order.
 */
#include "minigames/care/HelpPoorGirl/RoomPieces.h"

#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace Games::HelpPoorGirl {

// ---- fireplace

void Fireplace::NextStep() {
    // Past the last stage nothing is raised, so listeners hear 1, 2 and 3 once each.
    if (_step >= 3) return;
    if (_step == 0) {
        if (SpriteRenderer* cover = _cover.get()) DOFade(cover, 1.0f, 0.5f);
    } else if (GameObject* shown = (_step == 1 ? _firewood : _fire).get()) {
        shown->SetActive(true);
    }
    // Advanced before the event, so a listener that asks CurrentStep gets the same number it was
    // passed.
    ++_step;
    onCompleted.Invoke(_step);
}

Fireplace* FireplaceUnder(Common::DraggableTool* tool, BoxCollider2D* box, int layerMask) {
    if (!box) return nullptr;
    Vector3 p = tool->transform()->position();
    // The box is centred on the tool's position and unrotated, whatever the collider's offset or
    // the tool's angle. Only the one collider returned is looked at.
    Collider2D* hit = Physics2D::OverlapBox({p.x, p.y}, box->size(), 0, layerMask);
    return hit ? hit->GetComponent<Fireplace>() : nullptr;
}

// ---- hammer

void Hammer::Start() {
    DraggableTool::Start();
    if (auto* box = GetComponent<BoxCollider2D>()) _boxCollider = box;
}

void Hammer::OnDeselected() {
    DraggableTool::OnDeselected();
    Fireplace* fireplace = FireplaceUnder(this, _boxCollider.get(), _layerCheck);
    if (!fireplace || fireplace->points.size() < 2 || !fireplace->points[0] || !fireplace->points[1]) {
        OnBack(true);
        return;
    }
    // The swings last 2.4 s, and the hammer must not be picked up again during them.
    SetInteractable(false);
    Transform* t = transform();
    Ref<Fireplace> target(fireplace);
    // Appends four swings of 0.3 s, each with its sound at the end. From 15 degrees they go to
    // -15, 15, -15 and 15, so each callback that moves the hammer sets 15 first.
    auto swings = [this, t] {
        for (int i = 0; i < 4; ++i)
            _sequence
                .Append(DOLocalRotate(t, {0, 0, i % 2 == 0 ? -15.0f : 15.0f}, 0.3f).SetEase(EaseType::InQuad))
                .AppendCallback([this] { Common::PlayKitSound(_buildSfx); });
    };
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.AppendCallback([t, target] {
        t->SetPosition(target->points[0]->position());
        t->SetLocalEulerAngles({0, 0, 15});
    });
    swings();
    _sequence.AppendCallback([t, target] {
        t->SetPosition(target->points[1]->position());
        t->SetLocalScale({-1, 1, 1});
        t->SetLocalEulerAngles({0, 0, 15});
    });
    swings();
    _sequence.AppendCallback([this, target] {
        // Undoes the mirroring set for the second strike point.
        transform()->SetLocalScale(Vector3::one());
        if (Fireplace* f = target.get()) f->NextStep();
        OnHide();
    });
}

// ---- firewood and fire

void FireTool::Start() {
    DraggableTool::Start();
    if (auto* box = GetComponent<BoxCollider2D>()) _boxCollider = box;
}

void FireTool::OnDeselected() {
    DraggableTool::OnDeselected();
    Fireplace* fireplace = FireplaceUnder(this, _boxCollider.get(), _layerCheck);
    if (!fireplace) {
        OnBack(true);
        return;
    }
    // A miss only slides back, but a drop at the wrong stage also raises _onFailed: the fire (2)
    // released on a fireplace at stage 1, for example.
    if (fireplace->CurrentStep() != _step) {
        OnBack(true);
        _onFailed.Invoke();
        return;
    }
    Common::PlayKitSound(_dropSfx);
    OnHide();
    fireplace->NextStep();
}

// ---- panes

void Glasses::OnDeselected() {
    DraggableTool::OnDeselected();
    Vector3 p = transform()->position();
    Collider2D* hit = Physics2D::OverlapPoint({p.x, p.y}, _layerCheck);
    SpriteRenderer* frame = hit ? hit->GetComponent<SpriteRenderer>() : nullptr;
    if (!frame) {
        OnBack(true);
        return;
    }
    Common::PlayKitSound(_dropSfx);
    // The frame shows its own sprite in place of the carried pane. With its collider off, the next
    // pane cannot land in it.
    hit->SetEnabled(false);
    gameObject()->SetActive(false);
    frame->SetEnabled(true);
    if (auto* sparkle = frame->GetComponentInChildren<ParticleSystem>()) sparkle->Play();
    onCompleted.Invoke();
}

// ---- the room stage

void Step1::OnEnable() {
    BaseStep::OnEnable();
    if (Fireplace* f = _fireplace.get()) f->onCompleted.Add(this, &Step1::OnFireplaceCompleted);
    for (auto& g : _glasses)
        if (Glasses* pane = g.get()) pane->onCompleted.Add(this, &Step1::OnGlassesCompleted);
}

void Step1::OnDisable() {
    BaseStep::OnDisable();
    // Mirrors OnEnable, so a stage that is shown again does not hear each event twice.
    if (Fireplace* f = _fireplace.get()) f->onCompleted.Remove(this, &Step1::OnFireplaceCompleted);
    for (auto& g : _glasses)
        if (Glasses* pane = g.get()) pane->onCompleted.Remove(this, &Step1::OnGlassesCompleted);
}

void Step1::OnFireplaceCompleted(int step) {
    _fireplaceStep = step;
    if (step == 1) {
        if (GameObject* fx = _cleaningEffect.get()) fx->SetActive(true);
        // The level step waits a second while the cleaning effect shows; _fireplaceStep is already
        // set, so CheckComplete does not wait for it.
        DelayedCall(
            1.0f, [this] { OnStepCompleted(); }, true)
            .SetTarget(this);
    } else {
        OnStepCompleted();
    }
    CheckComplete();
}

void Step1::OnGlassesCompleted() {
    ++_glassesCount;
    if (_glassesCount == 2)
        if (ParticleSystem* snow = _snowVfx.get()) snow->Stop();
    OnStepCompleted();
    CheckComplete();
}

void Step1::CheckComplete() {
    // Run after every event because either side may come last; only the last of the five events
    // meets both conditions.
    if (_fireplaceStep == 3 && _glassesCount == 2)
        DelayedCall(
            0.5f, [this] { OnStepFinished(); }, true)
            .SetTarget(this);
}

}  // namespace Games::HelpPoorGirl
