/*
 * Runs the jar's blending from a tap on the switch and decides when the jar may be lifted. A valid
 * tap disables the switch, locks plug and lid, turns the knob and then calls Blend; the jar's
 * onCompleted leads back to OnBlended, which turns the knob back and unlocks them. Taking out the
 * plug or the lid afterwards calls EnableSelectBottle.
 */
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/Blender.h"

#include "core/AudioController.h"
#include "engine/tween/TransformTweens.h"

namespace Games::FruitJuiceMaking {

namespace {
constexpr float kSwitchTurn = 0.5f;
constexpr float kSwitchOnAngle = -90.0f;
}  // namespace

void Blender::Start() {
    if (engine::FingerSelectable* s = _switch.get())
        _switchToken = s->onSelected.AddListener([this] { OnSwitchSelected(); }, this);
    if (Bottle* b = _bottle.get()) b->onCompleted.Add(this, &Blender::OnBlended);
}

void Blender::OnDestroy() {
    if (Bottle* b = _bottle.get()) b->onCompleted.Remove(this, &Blender::OnBlended);
}

void Blender::LockPlugAndLid(bool locked) {
    if (auto* plug = _plug.get()) plug->EnableSelectable(!locked);
    // The lid keeps its collider: it still covers the jar.
    if (auto* lid = _lidItem.get()) lid->EnableSelectable(!locked, false);
}

void Blender::OnSwitchSelected() {
    auto* plug = _plug.get();
    auto* lid = _lidItem.get();
    Bottle* bottle = _bottle.get();
    if (!plug || !lid || !bottle) return;
    // A tap too early changes nothing, and the switch stays usable for another try.
    if (!plug->IsPlugged() || !lid->IsHolded() || !bottle->IsFilled()) return;
    AudioController::Instance()->PlaySound(_switchSfx, 1.0f);
    // It runs once.
    _switch->SetEnabled(false);
    LockPlugAndLid(true);
    // The turn takes half a second, so the jar is held by a reference that is checked again when
    // it ends.
    engine::Ref<Bottle> jar(bottle);
    engine::DOLocalRotate(_switch->transform(), {0, 0, kSwitchOnAngle}, kSwitchTurn)
        .SetTarget(this)
        .OnComplete([jar] {
            if (Bottle* b = jar.get()) b->Blend();
        });
}

void Blender::OnBlended() {
    AudioController::Instance()->PlaySound(_switchSfx, 1.0f);
    engine::FingerSelectable* s = _switch.get();
    if (!s) return;
    engine::DOLocalRotate(s->transform(), engine::Vector3::zero(), kSwitchTurn)
        .SetTarget(this)
        .OnComplete([this] { LockPlugAndLid(false); });
}

void Blender::EnableSelectBottle() {
    Bottle* bottle = _bottle.get();
    // Before blending and after pouring, the jar's selectable state is left as it is.
    if (!bottle || !bottle->IsFilled() || !bottle->IsBlended() || bottle->IsPoured()) return;
    const bool plugged = _plug && _plug->IsPlugged();
    const bool lidOn = _lidItem && _lidItem->IsHolded();
    bottle->EnableSelectable(!plugged && !lidOn);
}

}  // namespace Games::FruitJuiceMaking
